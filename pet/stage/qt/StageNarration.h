#pragma once

#include "pet/core/BasicStageNarrator.h"
#include "pet/stage/qt/StageView.h"

#include <QObject>

#include <functional>

class QWidget;

// What the stage tells assistive technology: its description and the bubble's words, read from
// the rules' state whenever asked. Update(), called when a handler of the rules has returned,
// announces what changed since the last call and nothing else: a walking tick that only moves
// the pet sends no event at all. It lives on the stage widget as its child, where the stage's
// accessible interface finds it; the bubble's words are its own accessible object.
class StageNarration : public QObject {
    Q_OBJECT

public:
    using ViewSource = std::function<StageView()>;

    StageNarration(QWidget& stage, ViewSource source);

    // The narration of `stage`, or null where it has none.
    static StageNarration* Of(const QObject* stage);

    StageView View() const { return source(); }
    QWidget& Stage() const { return stage; }

    // Announces what shows differently since the last call; the first call only takes note.
    void Update();
    // How many announcements Update has made (each is one or more events of one change).
    int Announcements() const { return announcements; }

private:
    using Narrator = BasicStageNarrator<StageView>;

    void AnnounceDescription();
    void AnnounceSpeech(const Narrator::News& news);

    QWidget& stage;
    ViewSource source;
    Narrator narrator;
    int announcements = 0;
};

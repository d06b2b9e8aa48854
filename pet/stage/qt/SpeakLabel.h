#pragma once

#include "pet/stage/qt/StagePlace.h"

#include "pet/core/SpeechLabel.h"

#include <QString>

#include <functional>

class QPainter;

// lblSpeak: the bubble's text in ink on the stage colour, drawn in the pixel font. Like a label
// that sizes itself to its caption, it takes the size of its text plus a small margin. It lives
// inside the bubble, which draws it and is told of every change to the pixels it covers.
class SpeakLabel : public StagePlace {
public:
    using ChangeObserver = std::function<void(const QRect& area)>;

    explicit SpeakLabel(ChangeObserver changed = {});

    void SetText(const QString& text);
    const QString& Text() const { return caption; }

    void move(QPoint to);
    void move(int x, int y) { move(QPoint(x, y)); }

    // Draws the label at its place, relative to `origin` (the bubble's top-left corner).
    void Paint(QPainter& painter, QPoint origin) const;

    // The margin around the text, as every skin keeps it.
    static constexpr int kLeftMargin = SpeechLabel::kLeftMargin;
    static constexpr int kRightMargin = SpeechLabel::kRightMargin;
    static constexpr int kTopMargin = SpeechLabel::kTopMargin;
    static constexpr int kBottomMargin = SpeechLabel::kBottomMargin;

private:
    void Changed(const QRect& before) const;

    ChangeObserver changed;
    QString caption;
};

#include "pet/stage/qt/StageNarration.h"

#include "pet/stage/qt/StageAccessible.h"

#include <QAccessible>
#include <QWidget>

StageNarration::StageNarration(QWidget& stageWidget, ViewSource viewSource)
    : QObject(&stageWidget)
    , stage(stageWidget)
    , source(std::move(viewSource))
{
    setObjectName(QStringLiteral("lblSpeak"));
    StageAccessible::Install();
}

StageNarration* StageNarration::Of(const QObject* stageWidget)
{
    return stageWidget == nullptr ? nullptr : stageWidget->findChild<StageNarration*>(QString(), Qt::FindDirectChildrenOnly);
}

void StageNarration::Update()
{
    const auto news = narrator.Take(source());
    if (!news)
        return;
    ++announcements;
    if (news->descriptionChanged)
        AnnounceDescription();
    AnnounceSpeech(*news);
}

void StageNarration::AnnounceDescription()
{
    QAccessibleEvent changed(&stage, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// The bubble is a notification: showing it is what a screen reader speaks, politely, without
// moving the focus. Its words are its name and its text, and their change is told as both.
void StageNarration::AnnounceSpeech(const Narrator::News& news)
{
    if (news.announcesSpeech) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleTextUpdateEvent text(this, 0, news.said, news.saying);
        QAccessible::updateAccessibility(&text);
    }
    if (news.speechComesOrGoes) {
        QAccessibleEvent shown(this, news.saying.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

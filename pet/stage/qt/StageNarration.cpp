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
    const StageView now = source();
    if (told == now)
        return;
    const StageView before = told.value_or(now);
    const bool first = !told.has_value();
    told = now;
    if (first)
        return;
    ++announcements;
    if (before.Description() != now.Description())
        AnnounceDescription();
    AnnounceSpeech(before, now);
}

void StageNarration::AnnounceDescription()
{
    QAccessibleEvent changed(&stage, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

// The bubble is a notification: showing it is what a screen reader speaks, politely, without
// moving the focus. Its words are its name and its text, and their change is told as both.
void StageNarration::AnnounceSpeech(const StageView& before, const StageView& now)
{
    const QString said = before.Speech();
    const QString saying = now.Speech();
    if (said == saying)
        return;
    if (!saying.isEmpty()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleTextUpdateEvent text(this, 0, said, saying);
        QAccessible::updateAccessibility(&text);
    }
    if (said.isEmpty() != saying.isEmpty()) {
        QAccessibleEvent shown(this, saying.isEmpty() ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

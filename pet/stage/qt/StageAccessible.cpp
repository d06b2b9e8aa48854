/*
 * Gives the stage widget an accessible interface whose single child is the bubble's words, through
 * a factory registered with Qt once; the child exists only while a narration is found for the
 * widget.
 */
#include "pet/stage/qt/StageAccessible.h"

#include "pet/stage/qt/SpeechAccessible.h"
#include "pet/stage/qt/StageNarration.h"

#include "pet/core/WindowLayout.h"

#include <QWidget>

namespace {

QAccessibleInterface* StageFactory(const QString& className, QObject* object)
{
    // Qt calls the factory with the class name of each object it needs an interface for; a stage
    // that is no widget gets none.
    if (className == QLatin1String("StageScene") && object != nullptr && object->isWidgetType())
        return new StageAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("StageNarration"))
        return new SpeechAccessible(static_cast<StageNarration*>(object));
    return nullptr;
}

} // namespace

StageAccessible::StageAccessible(QWidget* stage)
    : QAccessibleWidget(stage, QAccessible::Animation, QString::fromLatin1(WindowLayout::kStageName))
{
}

void StageAccessible::Install()
{
    // The function-local static runs the registration on the first call only, so repeated Install
    // calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(StageFactory);
        return true;
    }();
    (void)installed;
}

StageNarration* StageAccessible::Narration() const
{
    return StageNarration::Of(object());
}

QString StageAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description) {
        if (const StageNarration* narration = Narration())
            return narration->View().Description();
    }
    // Other texts, and the description when no narration is found, come from the widget interface.
    return QAccessibleWidget::text(t);
}

int StageAccessible::childCount() const
{
    return Narration() != nullptr ? 1 : 0;
}

QAccessibleInterface* StageAccessible::child(int index) const
{
    if (index != 0)
        return nullptr;
    StageNarration* narration = Narration();
    return narration != nullptr ? QAccessible::queryAccessibleInterface(narration) : nullptr;
}

int StageAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares against the interface Qt returns for the narration, the same one child(0) yields.
    return child != nullptr && child == this->child(0) ? 0 : -1;
}

// The bubble lies on the stage; a point in it names the bubble while it shows.
QAccessibleInterface* StageAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* bubble = child(0);
    if (bubble != nullptr && !bubble->state().invisible && bubble->rect().contains(x, y))
        return bubble;
    return nullptr;
}

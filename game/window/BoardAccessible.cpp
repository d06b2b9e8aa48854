/*
 * Shows the game window to assistive technology as a window whose children are only its shown,
 * non-window child widgets. It also supplies the targets' button interfaces through one factory
 * that it registers with Qt. childCount, child and indexOfChild each rebuild the list from the
 * current children, so a target that shows or hides shifts the indices at once, with no cache to
 * clear.
 */
#include "BoardAccessible.h"

#include "TargetAccessible.h"
#include "TargetImage.h"

#include <QWidget>

namespace {

// Returning nullptr leaves the object to Qt's default interfaces; frmMain gets this one only as a
// top-level window.
QAccessibleInterface* BoardFactory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TargetImage"))
        return new TargetAccessible(static_cast<TargetImage*>(widget));
    if (className == QLatin1String("frmMain") && widget->isWindow())
        return new BoardAccessible(widget);
    return nullptr;
}

} // namespace

BoardAccessible::BoardAccessible(QWidget* board)
    : QAccessibleWidget(board, QAccessible::Window)
{
}

void BoardAccessible::Install()
{
    // The function-local static runs the lambda once, so repeated Install calls register the
    // factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

QList<QWidget*> BoardAccessible::ShownChildren() const
{
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !child->isWindow() && !child->isHidden())
            shown.append(child);
    }
    return shown;
}

int BoardAccessible::childCount() const
{
    return static_cast<int>(ShownChildren().size());
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    const QList<QWidget*> shown = ShownChildren();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr || !child->object() || !child->object()->isWidgetType())
        return -1;
    return static_cast<int>(ShownChildren().indexOf(static_cast<QWidget*>(child->object())));
}

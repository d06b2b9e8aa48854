/*
 * Tells assistive technology only about direct child widgets that are not windows, not hidden, and
 * accepted by Tells. Each call builds that list anew, so the count, index and lookup match the
 * controls shown at that moment.
 */
#include "common/qt/ShownChildrenAccessible.h"

#include <QWidget>

ShownChildrenAccessible::ShownChildrenAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role)
{
}

bool ShownChildrenAccessible::Tells(const QWidget&) const
{
    return true;
}

QList<QWidget*> ShownChildrenAccessible::ShownChildren() const
{
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !child->isWindow() && !child->isHidden() && Tells(*child))
            shown.append(child);
    }
    return shown;
}

int ShownChildrenAccessible::childCount() const
{
    return static_cast<int>(ShownChildren().size());
}

QAccessibleInterface* ShownChildrenAccessible::child(int index) const
{
    const QList<QWidget*> shown = ShownChildren();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int ShownChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr || !child->object() || !child->object()->isWidgetType())
        return -1;
    // A child that is not a widget, or is not among the shown children, gets -1.
    return static_cast<int>(ShownChildren().indexOf(static_cast<QWidget*>(child->object())));
}

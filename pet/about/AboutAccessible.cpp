/*
 * Gives the About box its own accessibility object. A factory, installed once, maps the box and
 * its click labels to custom interfaces. The box reports as children only its shown, non-window
 * child widgets that are not decorations. childCount, child and indexOfChild each rebuild that
 * list, so they agree with what is shown at each call.
 */
#include "AboutAccessible.h"

#include "ClickLabel.h"
#include "LinkAccessible.h"

#include <QWidget>

namespace {

QAccessibleInterface* AboutFactory(const QString& className, QObject* object)
{
    // Returning null leaves the object to other factories or Qt's own interfaces.
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("frmAbout"))
        return new AboutAccessible(widget);
    // The patch on the icon is a click label too, but never reached: the icon has no children.
    if (className == QLatin1String("ClickLabel"))
        return new LinkAccessible(static_cast<ClickLabel*>(widget));
    return nullptr;
}

// A bare widget with no name of its own draws a line or a patch of colour.
bool IsDecoration(const QWidget& widget)
{
    // Only an exact QWidget counts; any subclass is never a decoration.
    return widget.metaObject() == &QWidget::staticMetaObject && widget.accessibleName().isEmpty();
}

} // namespace

AboutAccessible::AboutAccessible(QWidget* box)
    : QAccessibleWidget(box, QAccessible::Dialog)
{
}

void AboutAccessible::Install()
{
    // The function-local static runs the install once, however often Install is called.
    static const bool installed = [] {
        QAccessible::installFactory(AboutFactory);
        return true;
    }();
    (void)installed;
}

QList<QWidget*> AboutAccessible::ShownChildren() const
{
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child != nullptr && !child->isWindow() && !child->isHidden() && !IsDecoration(*child))
            shown.append(child);
    }
    return shown;
}

int AboutAccessible::childCount() const
{
    return static_cast<int>(ShownChildren().size());
}

QAccessibleInterface* AboutAccessible::child(int index) const
{
    const QList<QWidget*> shown = ShownChildren();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int AboutAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr || !child->object() || !child->object()->isWidgetType())
        return -1;
    // A hidden or decorative child is not in the list, so indexOf gives -1.
    return static_cast<int>(ShownChildren().indexOf(static_cast<QWidget*>(child->object())));
}

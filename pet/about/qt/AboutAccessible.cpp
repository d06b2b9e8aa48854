#include "pet/about/qt/AboutAccessible.h"

#include "pet/about/qt/ClickLabel.h"
#include "pet/about/qt/LinkAccessible.h"

#include <QWidget>

namespace {

QAccessibleInterface* AboutFactory(const QString& className, QObject* object)
{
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
    return widget.metaObject() == &QWidget::staticMetaObject && widget.accessibleName().isEmpty();
}

} // namespace

AboutAccessible::AboutAccessible(QWidget* box)
    : ShownChildrenAccessible(box, QAccessible::Dialog)
{
}

void AboutAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(AboutFactory);
        return true;
    }();
    (void)installed;
}

bool AboutAccessible::Tells(const QWidget& child) const
{
    return !IsDecoration(child);
}

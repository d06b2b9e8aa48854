/*
 * Shows a ClickLabel to assistive technology, reading everything from the live widget each time it
 * is asked. The widget's Tag property decides whether it is a link and supplies its address as
 * description and target. The press action calls ClickLabel::Press, which raises down, up and
 * click just as a mouse would.
 */
#include "pet/about/qt/LinkAccessible.h"

#include "pet/about/qt/ClickLabel.h"

LinkAccessible::LinkAccessible(ClickLabel* link)
    : QAccessibleWidget(link, QAccessible::Link)
{
}

QString LinkAccessible::Address() const
{
    return widget()->property(kTagProperty).toString();
}

QAccessible::Role LinkAccessible::role() const
{
    // Only whether Tag exists matters here, not its contents. Without it the label is static text,
    // so actionNames is empty and doAction ignores a press.
    return widget()->property(kTagProperty).isValid() ? QAccessible::Link : QAccessible::StaticText;
}

void* LinkAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::HyperlinkInterface)
        return static_cast<QAccessibleHyperlinkInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LinkAccessible::anchor() const
{
    return text(QAccessible::Name);
}

QString LinkAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // The icon shows a picture and has no text, so its name has to come from the accessible
        // name set on it.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return static_cast<const ClickLabel*>(widget())->text();
    case QAccessible::Description:
        return Address();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State LinkAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

QStringList LinkAccessible::actionNames() const
{
    if (role() != QAccessible::Link)
        return {};
    return {pressAction()};
}

void LinkAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction() && role() == QAccessible::Link)
        static_cast<ClickLabel*>(widget())->Press();
}

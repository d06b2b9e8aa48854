#include "pet/window/qt/RoundButtonAccessible.h"

#include "pet/window/qt/RoundButton.h"

#include "pet/core/WindowLayout.h"

namespace {

// The layout's name for the button with this tool tip; a tip it does not know is its own name.
QString NameOfTip(const QString& tip)
{
    const QByteArray words = tip.toLatin1();
    const std::string_view name = WindowLayout::ButtonName(std::string_view(words.constData(), words.size()));
    return name.empty() ? tip : QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

RoundButtonAccessible::RoundButtonAccessible(RoundButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

RoundButton* RoundButtonAccessible::Button() const
{
    return static_cast<RoundButton*>(widget());
}

QString RoundButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return NameOfTip(widget()->toolTip());
    case QAccessible::Description:
        // The tool tip is the name already; a description repeating it would be read twice.
        return widget()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList RoundButtonAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void RoundButtonAccessible::doAction(const QString& actionName)
{
    if (actionName == pressAction()) {
        Button()->Press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList RoundButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

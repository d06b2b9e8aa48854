/*
 * Presents a RoundButton to assistive technology as a button. Its name falls back to the tool tip
 * in sentence case, and its press action, bound to Space, calls the button's Press.
 */
#include "RoundButtonAccessible.h"

#include "RoundButton.h"

RoundButtonAccessible::RoundButtonAccessible(RoundButton* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

// Lowercases everything, then capitalises the first character, so "FEED THE PET" becomes "Feed the
// pet"; an empty string stays empty.
QString RoundButtonAccessible::SentenceCase(const QString& words)
{
    QString sentence = words.toLower();
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toUpper();
    return sentence;
}

RoundButton* RoundButtonAccessible::Button() const
{
    return static_cast<RoundButton*>(widget());
}

QString RoundButtonAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // A name set on the widget wins; otherwise the tool tip stands in.
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return SentenceCase(widget()->toolTip());
    case QAccessible::Description:
        // The tool tip is the name already; a description repeating it would be read twice.
        return widget()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList RoundButtonAccessible::actionNames() const
{
    // The press action comes first, ahead of the base widget's actions.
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

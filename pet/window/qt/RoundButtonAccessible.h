#pragma once

#include <QAccessibleWidget>

class RoundButton;

// A round button as assistive technology sees it: a push button named by its words ("Feed",
// "Clean up poop": the layout's name for its tool tip, unless an accessible name is set), whose
// press action is a whole click, press feedback, sound and action alike.
class RoundButtonAccessible : public QAccessibleWidget {
public:
    explicit RoundButtonAccessible(RoundButton* button);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    RoundButton* Button() const;
};

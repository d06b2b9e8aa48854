#pragma once

#include <QAccessibleWidget>

class TargetImage;

// A target as assistive technology sees it: a button named by what it is and what it scores
// (see TargetNames), whose press action is a hit, as a click on it is.
class TargetAccessible : public QAccessibleWidget {
public:
    explicit TargetAccessible(TargetImage* target);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

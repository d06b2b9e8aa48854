#include "game/window/qt/TargetAccessible.h"

#include "game/window/qt/TargetImage.h"

TargetAccessible::TargetAccessible(TargetImage* target)
    : QAccessibleWidget(target, QAccessible::Button)
{
}

QStringList TargetAccessible::actionNames() const
{
    return {pressAction()};
}

void TargetAccessible::doAction(const QString& actionName)
{
    // Only a shown target can be hit, by the mouse or otherwise.
    if (actionName == pressAction() && widget()->isVisible())
        static_cast<TargetImage*>(widget())->Hit();
}

/*
 * Registers one accessibility factory that gives TargetImage widgets a button interface and the
 * top-level frmMain window a BoardAccessible, whose shown-children listing comes from
 * ShownChildrenAccessible.
 */
#include "game/window/qt/BoardAccessible.h"

#include "game/window/qt/TargetAccessible.h"
#include "game/window/qt/TargetImage.h"

#include <QWidget>

namespace {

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
    : ShownChildrenAccessible(board, QAccessible::Window)
{
}

void BoardAccessible::Install()
{
    // The static initializer runs once, so every TargetImage may call Install without registering
    // the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

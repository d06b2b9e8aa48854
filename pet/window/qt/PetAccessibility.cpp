/*
 * Registers one accessibility factory with Qt that gives each RoundButton a button interface and
 * the top-level frmMain a window interface, leaving every other object to Qt.
 */
#include "pet/window/qt/PetAccessibility.h"

#include "pet/window/qt/RoundButton.h"
#include "pet/window/qt/RoundButtonAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* PetWindowFactory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("RoundButton"))
        return new RoundButtonAccessible(static_cast<RoundButton*>(widget));
    if (className == QLatin1String("frmMain") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void PetAccessibility::Install()
{
    // A function-local static runs the registration only once, however many buttons call Install.
    static const bool installed = [] {
        QAccessible::installFactory(PetWindowFactory);
        return true;
    }();
    (void)installed;
}

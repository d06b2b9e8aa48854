/*
 * Handles tray messages and menu choices: a double-click calls raiseAndFocus, and a right-button
 * release also pops up the menu. While one is handled, busy drops others, though Notify still
 * records lastMessage.
 */
#include "pet/core/TrayGuard.h"

#include <utility>

TrayGuard::TrayGuard(Actions guardedActions)
    : actions(std::move(guardedActions))
{
}

void TrayGuard::Notify(std::int32_t message)
{
    lastMessage = message;
    if (busy)
        return;
    busy = true;
    if (message == kLeftDoubleClick) {
        actions.raiseAndFocus();
    } else if (message == kRightButtonUp) {
        actions.raiseAndFocus();
        actions.popupMenu();
    }
    busy = false;
}

void TrayGuard::ChooseMenuItem(const std::function<void()>& item)
{
    if (busy)
        return;
    busy = true;
    item();
    busy = false;
}

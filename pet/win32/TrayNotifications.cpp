/*
 * Acts on tray notifications without re-entering itself. Notify records every message, and only
 * when idle does it raise the window for a double click, or raise it and open the popup menu for a
 * right button's release; other messages are only recorded.
 */
#include "TrayNotifications.h"

#include <utility>

TrayNotifications::TrayNotifications(Actions guardedActions)
    : actions(std::move(guardedActions))
{
}

void TrayNotifications::Notify(std::int32_t message)
{
    // Recorded before the busy check, so a nested notification is still seen by LastMessage.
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

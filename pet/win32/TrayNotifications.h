#pragma once

#include <cstdint>
#include <functional>

// trayGuard: decodes the tray icon's notifications. While one is being acted on (the raise, and
// for a right button's release the whole popup menu with the item it runs, an about box included)
// any further notification only overwrites lastMessage, so the nested loops of the menu and the
// about box never open a second menu. Stands in for the shared core's guard until the core is
// Qt-free; the same calls.
class TrayNotifications {
public:
    static constexpr std::int32_t kLeftDoubleClick = 0x0203;
    static constexpr std::int32_t kRightButtonUp = 0x0205;

    struct Actions {
        std::function<void()> raiseAndFocus;
        std::function<void()> popupMenu;
    };

    explicit TrayNotifications(Actions actions);

    void Notify(std::int32_t message);

    std::int32_t LastMessage() const { return lastMessage; }
    bool Busy() const { return busy; }

private:
    Actions actions;
    std::int32_t lastMessage = 0;
    bool busy = false;
};

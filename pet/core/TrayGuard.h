#pragma once

#include <cstdint>
#include <functional>

// Decodes the tray icon's notifications. While one of them is being acted on (the raise, and for
// a right click the whole popup menu with the item it runs, an about box included) any further
// notification only overwrites lastMessage: the nested loops of the menu and the about box must
// not open a second menu.
class TrayGuard {
public:
    // The mouse messages the icon reports, by their classic numbers.
    static constexpr std::int32_t kLeftButtonUp = 0x0202;
    static constexpr std::int32_t kLeftDoubleClick = 0x0203;
    static constexpr std::int32_t kRightButtonUp = 0x0205;
    static constexpr std::int32_t kMiddleButtonUp = 0x0208;

    struct Actions {
        std::function<void()> raiseAndFocus;
        std::function<void()> popupMenu;
    };

    explicit TrayGuard(Actions actions);

    void Notify(std::int32_t message);
    // An item chosen in a tray's own copy of the menu (a StatusNotifier tray shows the menu
    // itself): it runs as if chosen from the popup menu the guard opened, and not at all while
    // another request is being acted on.
    void ChooseMenuItem(const std::function<void()>& item);

    std::int32_t LastMessage() const { return lastMessage; }
    bool Busy() const { return busy; }

private:
    Actions actions;
    std::int32_t lastMessage = 0;
    bool busy = false;
};

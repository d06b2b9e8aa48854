#pragma once

#include <windows.h>

#include <functional>
#include <vector>

// The pet window's keyboard, taken from the message loop before the keys are translated: Tab and
// Shift+Tab walk the round buttons in their order on the window (QUIT and RESET beside the
// stage, then FEED, BEAT and CLEAN UP POOP below it), and the menu key or Shift+F10 opens the
// popup menu by the focused button, or by the window's middle. Until Tab is pressed the window
// itself holds the focus, so a key pressed after a click on the body presses nothing unseen.
// Space and Enter are the focused button's own keys.
class PetKeyboard {
public:
    using MenuOpener = std::function<void(POINT screen)>;

    // `buttons` in the order Tab reaches them; all of them are children of `window`.
    PetKeyboard(HWND window, std::vector<HWND> buttons, MenuOpener openMenu);

    // Whether the message was one of the pet's keys, and has been acted on.
    bool Take(const MSG& message);

    // The button Tab reaches from the focused one (or from the window), `step` buttons on.
    HWND Next(HWND focused, int step) const;

    // Where the menu opens from the keyboard, in screen coordinates.
    POINT MenuPlace() const;

    // The keyboard is being used in `window`: its focus cues show from now on.
    static void ShowCues(HWND window);

private:
    bool IsPetWindow(HWND target) const;
    static bool IsMenuKey(const MSG& message);
    void MoveFocus(int step);

    HWND window;
    std::vector<HWND> buttons;
    MenuOpener openMenu;
};

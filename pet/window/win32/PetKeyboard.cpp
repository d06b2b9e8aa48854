/*
 * Takes the message loop's keys for the pet window and its children before translation: Take sends
 * Tab and Shift+Tab to MoveFocus, which asks Next for the neighbouring button in `buttons` and
 * focuses it, and sends the menu key or Shift+F10 to `openMenu` at MenuPlace. Each key that acts
 * first shows the focus cues through ShowCues, so the buttons' focus rings appear from then on.
 */
#include "pet/window/win32/PetKeyboard.h"

#include "pet/core/FocusCycle.h"

namespace {

bool Held(int key)
{
    // A key that is held sets the high bit of the SHORT returned by GetKeyState, which makes it
    // negative.
    return GetKeyState(key) < 0;
}

bool Repeated(LPARAM flags)
{
    // Bit 30 of a key message's lParam is set when the key was already down, which marks an
    // auto-repeat.
    return (flags & (1L << 30)) != 0;
}

bool IsKeyDown(UINT message)
{
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

bool IsKeyUp(UINT message)
{
    return message == WM_KEYUP || message == WM_SYSKEYUP;
}

} // namespace

PetKeyboard::PetKeyboard(HWND petWindow, std::vector<HWND> tabOrder, MenuOpener opener)
    : window(petWindow)
    , buttons(std::move(tabOrder))
    , openMenu(std::move(opener))
{
}

bool PetKeyboard::IsPetWindow(HWND target) const
{
    return target != nullptr && (target == window || IsChild(window, target));
}

bool PetKeyboard::IsMenuKey(const MSG& message)
{
    return message.wParam == VK_APPS || (message.wParam == VK_F10 && Held(VK_SHIFT));
}

bool PetKeyboard::Take(const MSG& message)
{
    // Keys meant for any other window, such as an open dialog, pass on untouched.
    if (!IsPetWindow(message.hwnd))
        return false;
    // Ctrl+Tab and Alt+Tab are left to the system.
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && !Held(VK_CONTROL) && !Held(VK_MENU)) {
        MoveFocus(Held(VK_SHIFT) ? -1 : 1);
        return true;
    }
    if (IsKeyDown(message.message) && IsMenuKey(message)) {
        // Holding the menu key opens the menu once; its repeats are swallowed without acting.
        if (!Repeated(message.lParam)) {
            ShowCues(window);
            openMenu(MenuPlace());
        }
        return true;
    }
    // Let go of, the menu keys would have the system ask for the menu a second time.
    return IsKeyUp(message.message) && IsMenuKey(message);
}

HWND PetKeyboard::Next(HWND focused, int step) const
{
    const int next = FocusCycle::Next(FocusCycle::IndexOf(buttons, focused), static_cast<int>(buttons.size()), step);
    // A negative index means there is no button to go to, and MoveFocus then leaves the focus
    // where it is.
    return next < 0 ? nullptr : buttons[static_cast<std::size_t>(next)];
}

void PetKeyboard::MoveFocus(int step)
{
    const HWND next = Next(GetFocus(), step);
    if (next == nullptr)
        return;
    ShowCues(window);
    SetFocus(next);
}

POINT PetKeyboard::MenuPlace() const
{
    const HWND focused = GetFocus();
    // When the focus is on the window itself or outside it, the menu opens at the window's middle:
    // a rectangle from 100 to 164 gives 132.
    const HWND by = focused != nullptr && IsChild(window, focused) ? focused : window;
    RECT place{};
    GetWindowRect(by, &place);
    return POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

void PetKeyboard::ShowCues(HWND petWindow)
{
    SendMessageW(petWindow, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

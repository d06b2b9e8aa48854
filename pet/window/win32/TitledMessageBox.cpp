/*
 * Shows the system's OK message box widened to fit its title. Show stores the needed width and
 * installs a thread-local CBT hook before the modal MessageBoxA call. OnOpening catches the box's
 * activation, removes the hook and calls Widen, which moves the box and each of its children. The
 * two static fields are what tie these calls together.
 */
#include "pet/window/win32/TitledMessageBox.h"

namespace {

constexpr int kButtonsPerSide = 3;
constexpr int kButtonWidth = 32;

} // namespace

void TitledMessageBox::Show(HWND owner, const std::string& text, const std::string& title, int scale)
{
    // This is set before the hook goes in, so that Widen can read it.
    neededWidth = WidthForTitle(title, scale);
    // The box is widened when it is about to be activated, before it is first shown.
    hook = SetWindowsHookExW(WH_CBT, OnOpening, nullptr, GetCurrentThreadId());
    MessageBoxA(owner, text.c_str(), title.c_str(), MB_OK);
    // The hook is still installed here only if the box was never activated.
    if (hook != nullptr)
        UnhookWindowsHookEx(hook);
    hook = nullptr;
}

int TitledMessageBox::WidthForTitle(const std::string& title, int scale)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW font = metrics.lfCaptionFont;
    font.lfWeight = FW_BOLD;
    // lfHeight may be negative, a character height; scaling keeps its sign, so -12 becomes -18.
    font.lfHeight = font.lfHeight * 3 / 2;
    HFONT larger = CreateFontIndirectW(&font);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, larger);
    SIZE extent{};
    GetTextExtentPoint32A(screen, title.c_str(), static_cast<int>(title.size()), &extent);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(larger);
    // A title 60 pixels wide at scale 2 needs 60 + 2 × 3 × 32 × 2 = 444.
    return extent.cx + 2 * kButtonsPerSide * kButtonWidth * scale;
}

LRESULT CALLBACK TitledMessageBox::OnOpening(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        // For HCBT_ACTIVATE, wParam is the window about to be activated.
        HWND box = reinterpret_cast<HWND>(wParam);
        // Only the one box: the hook goes before anything else opens.
        UnhookWindowsHookEx(hook);
        hook = nullptr;
        Widen(box);
        return 0;
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

void TitledMessageBox::Widen(HWND box)
{
    RECT inside{};
    GetClientRect(box, &inside);
    // A needed width of 444 with a client width of 300 grows the box by 144, moves it 72 to the
    // left and each child 72 to the right.
    const int grow = neededWidth - (inside.right - inside.left);
    if (grow <= 0)
        return;
    // The box stays centred where the system put it, and its text and button stay centred in it.
    RECT outer{};
    GetWindowRect(box, &outer);
    SetWindowPos(box, nullptr, outer.left - grow / 2, outer.top, outer.right - outer.left + grow,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        // The RECT is read as two POINTs and mapped from screen coordinates to the box's client
        // coordinates.
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
        SetWindowPos(child, nullptr, place.left + grow / 2, place.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

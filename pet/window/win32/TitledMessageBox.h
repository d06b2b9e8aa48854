#pragma once

#include <windows.h>

#include <string>

// A message box with an OK button only, wide enough for its title. The system's box sizes itself
// to its text alone: "HOORAY" made it so narrow that a window manager's title bar, with its icon
// and three buttons, cut the title short. The box is the system's own, widened as it opens.
class TitledMessageBox {
public:
    // Shows the box owned by `owner` and returns when it has been dismissed. `scale`: device
    // pixels per pixel of the program's design.
    static void Show(HWND owner, const std::string& text, const std::string& title, int scale);

    // The width inside the box that `title` needs: a generous guess, as the title bar's font and
    // buttons are the window manager's: the title in the caption's font, bold and half as large
    // again (a window manager's face may be wider than the system's), between three buttons on
    // each side, as a centred title keeps clear of the buttons on both sides.
    static int WidthForTitle(const std::string& title, int scale);

private:
    static LRESULT CALLBACK OnOpening(int code, WPARAM wParam, LPARAM lParam);
    static void Widen(HWND box);

    static inline HHOOK hook = nullptr;
    static inline int neededWidth = 0;
};

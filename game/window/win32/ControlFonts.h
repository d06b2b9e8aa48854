#pragma once

#include <windows.h>

// The fonts of the game window's controls: the layout's "MS Sans Serif" for the buttons and the
// two values, and Windows' own message font wherever the layout keeps the default.
class ControlFonts {
public:
    ControlFonts();
    ~ControlFonts();
    ControlFonts(const ControlFonts&) = delete;
    ControlFonts& operator=(const ControlFonts&) = delete;

    HFONT Button() const { return button; }
    HFONT Value() const { return value; }
    HFONT Default() const { return standard; }

private:
    HFONT button = nullptr;
    HFONT value = nullptr;
    HFONT standard = nullptr;
};

#pragma once

#include <windows.h>

// Whether the user has a high-contrast theme on (SPI_GETHIGHCONTRAST, HCF_HIGHCONTRASTON): then
// the text and the frames a program draws itself take the theme's system colours, as Windows' own
// controls do, and the pictures stay pictures. Read at start and again when the system tells of
// a change of its settings or colours.
class HighContrast {
public:
    HighContrast() : on(Read()) {}

    bool On() const { return on; }

    // Reads the setting again after WM_SETTINGCHANGE or WM_SYSCOLORCHANGE; whether it changed.
    bool Reread()
    {
        const bool was = on;
        on = Read();
        return on != was;
    }

    static bool Read()
    {
        HIGHCONTRASTW contrast{};
        contrast.cbSize = sizeof contrast;
        return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE
            && (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
    }

private:
    bool on;
};

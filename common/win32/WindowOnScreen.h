#pragma once

#include "common/ScreenPlacement.h"
#include "common/win32/MonitorScreens.h"

#include <windows.h>

#include <optional>

// Keeps a top-level window within reach while the screens change under it, for both Windows
// skins: the window calls it when Windows tells of new monitors (WM_DISPLAYCHANGE), of a work
// area that changed (WM_SETTINGCHANGE with SPI_SETWORKAREA) and of a new DPI. By
// ScreenPlacement's rule, a window less than half on the monitors' work areas comes back the
// shortest way fully onto the nearest one. A minimised window has no place of its own to keep.
// Header-only, like the rule itself: the two programs link nothing of each other's.
class WindowOnScreen {
public:
    // Where the window's frame, measured as `shape`, should go; none while it is within reach.
    static std::optional<POINT> PlaceWithinReach(HWND window, ScreenPlacement::Shape shape)
    {
        RECT now{};
        if (window == nullptr || IsIconic(window) || !GetWindowRect(window, &now))
            return std::nullopt;
        const auto place = ScreenPlacement(MonitorScreens::Current(), shape).PlaceFor(MonitorScreens::PlacementRect(now));
        if (!place)
            return std::nullopt;
        return POINT{place->x, place->y};
    }

    // Moves the window's frame to `place`, keeping its size, its order and the active window.
    static void MoveTo(HWND window, POINT place)
    {
        SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Both of the above at once, for a window that keeps nothing of its place itself.
    static void BringBack(HWND window, ScreenPlacement::Shape shape)
    {
        if (const auto place = PlaceWithinReach(window, shape))
            MoveTo(window, *place);
    }
};

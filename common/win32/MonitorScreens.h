#pragma once

#include "common/ScreenPlacement.h"

#include <windows.h>

#include <vector>

// The monitors as the rule that keeps a window within reach reads them, for both Windows skins:
// each monitor's whole rectangle and its work area, the primary first (it wins a tie).
// Header-only, like the rule itself: the two programs link nothing of each other's.
class MonitorScreens {
public:
    static ScreenPlacement::Rect PlacementRect(const RECT& rect)
    {
        return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
    }

    static std::vector<ScreenPlacement::Screen> Current()
    {
        std::vector<ScreenPlacement::Screen> screens;
        EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&screens));
        return screens;
    }

private:
    static BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list)
    {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        if (!GetMonitorInfoW(monitor, &info))
            return TRUE;
        auto& screens = *reinterpret_cast<std::vector<ScreenPlacement::Screen>*>(list);
        const ScreenPlacement::Screen screen{PlacementRect(info.rcMonitor), PlacementRect(info.rcWork)};
        if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0)
            screens.insert(screens.begin(), screen);
        else
            screens.push_back(screen);
        return TRUE;
    }
};

/*
 * Works out where to put a window so it is centred on the rectangle Windows suggests, then applies
 * that place and size, to the restore rectangle if the window is minimised.
 */
#include "DpiPlacement.h"

namespace DpiPlacement {

POINT AboutCentreOf(const RECT& suggested, SIZE size)
{
    // With suggested left 100, right 500 and a width of 200, x = (600 - 200) / 2 = 200, which
    // centres the window on 300.
    return POINT{(suggested.left + suggested.right - size.cx) / 2, (suggested.top + suggested.bottom - size.cy) / 2};
}

void Place(HWND window, POINT place, SIZE size)
{
    if (!IsIconic(window)) {
        SetWindowPos(window, nullptr, place.x, place.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement))
        return;
    placement.rcNormalPosition = RECT{place.x, place.y, place.x + size.cx, place.y + size.cy};
    SetWindowPlacement(window, &placement);
}

} // namespace DpiPlacement

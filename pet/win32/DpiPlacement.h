#pragma once

#include <windows.h>

// Where a window goes when it comes onto a monitor of another DPI (WM_DPICHANGED) at a size of its
// own choosing rather than the rectangle Windows suggests: the pet's egg grows by whole steps,
// not by the ratio of the DPIs.
namespace DpiPlacement {

// The place of a window of `size` with the suggested rectangle's centre. Of monitors side by side
// or one above the other, the one that holds the centre holds the larger part of any rectangle
// about it: the window stays on the monitor whose DPI it now has, and is not sent back.
POINT AboutCentreOf(const RECT& suggested, SIZE size);

// Moves and sizes the window; a minimised one gets the rectangle it comes back to, kept apart from
// where its icon is (a tool window keeps it in screen coordinates, as these are).
void Place(HWND window, POINT place, SIZE size);

} // namespace DpiPlacement

#pragma once

#include <windows.h>

// Where a window goes when it comes onto a monitor of another DPI (WM_DPICHANGED) at a size of its
// own choosing rather than the rectangle Windows suggests: the pet's windows grow by whole steps,
// not by the ratio of the DPIs. The pet window and the about box both answer Windows from here.
namespace DpiPlacement {

// Windows 10 (1703) and later ask a per-monitor window for its size at a new DPI before they
// suggest its rectangle; mingw declares the message only for Windows 10 targets.
inline constexpr UINT kGetDpiScaledSize = 0x02E4; // WM_GETDPISCALEDSIZE

// A window drawn at whole-number scales, at a DPI: the scale, the size of the window whose client
// area is `clientAt1x` at that scale with the frame its style has at that DPI, and the place of
// that size about the centre of the rectangle Windows suggests.
struct Target {
    int scale = 1;
    SIZE size{};
    POINT place{};
};

// The size alone, as WM_GETDPISCALEDSIZE asks for it.
SIZE SizeAt(HWND window, SIZE clientAt1x, int dotsPerInch);

Target For(HWND window, SIZE clientAt1x, int dotsPerInch, const RECT& suggested);

// The place of a window of `size` with the suggested rectangle's centre. Of monitors side by side
// or one above the other, the one that holds the centre holds the larger part of any rectangle
// about it: the window stays on the monitor whose DPI it now has, and is not sent back.
POINT AboutCentreOf(const RECT& suggested, SIZE size);

// Moves and sizes the window; a minimised one gets the rectangle it comes back to, kept apart from
// where its icon is (a tool window keeps it in screen coordinates, as these are).
void Place(HWND window, POINT place, SIZE size);

// Makes a framed window's client area `client` at its present place, whatever frame the system
// draws: wine keeps the frame of its one DPI where Windows draws the new DPI's.
void FitClient(HWND window, SIZE client);

// The window's size with client area `client` inside the frame it has now.
SIZE WithFrameNow(HWND window, SIZE client);

} // namespace DpiPlacement

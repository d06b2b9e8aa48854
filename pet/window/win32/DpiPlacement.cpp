/*
 * Works out and applies a window's size and place at a new DPI: the client area is multiplied by
 * DpiScale's whole-number scale, the frame is added at that DPI, and the result is centred on the
 * rectangle Windows suggests. FitClient later corrects the size against the frame actually drawn.
 */
#include "pet/window/win32/DpiPlacement.h"

#include "pet/core/DpiScale.h"

namespace {

// AdjustWindowRectExForDpi, which Windows before 10 (1607) lacks: null there.
using AdjustForDpi = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);

AdjustForDpi* AdjustWindowRectExForDpiFunction()
{
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr)
        return nullptr;
    return reinterpret_cast<AdjustForDpi*>(reinterpret_cast<void*>(GetProcAddress(user32, "AdjustWindowRectExForDpi")));
}

// The outer size for a client area under the window's present style, without a menu; older Windows
// frames at the system DPI instead of the given one.
SIZE Framed(HWND window, SIZE client, int dotsPerInch)
{
    RECT frame{0, 0, client.cx, client.cy};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (auto* adjust = AdjustWindowRectExForDpiFunction())
        adjust(&frame, style, FALSE, exStyle, static_cast<UINT>(dotsPerInch));
    else
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace

namespace DpiPlacement {

SIZE SizeAt(HWND window, SIZE clientAt1x, int dotsPerInch)
{
    const int scale = DpiScale::FromDpi(dotsPerInch);
    // With a scale of 2, a 64 by 48 client becomes 128 by 96 before the frame is added.
    return Framed(window, SIZE{clientAt1x.cx * scale, clientAt1x.cy * scale}, dotsPerInch);
}

Target For(HWND window, SIZE clientAt1x, int dotsPerInch, const RECT& suggested)
{
    Target target;
    target.scale = DpiScale::FromDpi(dotsPerInch);
    target.size = SizeAt(window, clientAt1x, dotsPerInch);
    target.place = AboutCentreOf(suggested, target.size);
    return target;
}

POINT AboutCentreOf(const RECT& suggested, SIZE size)
{
    // A 100 by 50 window in (100, 100)-(300, 300) is placed at (150, 175).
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
    // Only the restored rectangle changes; the rest of the placement stays as read.
    placement.rcNormalPosition = RECT{place.x, place.y, place.x + size.cx, place.y + size.cy};
    SetWindowPlacement(window, &placement);
}

SIZE WithFrameNow(HWND window, SIZE client)
{
    RECT outer{};
    RECT inner{};
    if (!GetWindowRect(window, &outer) || !GetClientRect(window, &inner))
        return client;
    // The frame is the outer size less the client size; if either query fails, the client size is
    // returned bare.
    return SIZE{outer.right - outer.left - inner.right + client.cx, outer.bottom - outer.top - inner.bottom + client.cy};
}

void FitClient(HWND window, SIZE client)
{
    RECT inner{};
    // Minimised, or already of the right client size, the window is not resized.
    if (IsIconic(window) || !GetClientRect(window, &inner) || (inner.right == client.cx && inner.bottom == client.cy))
        return;
    const SIZE size = WithFrameNow(window, client);
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace DpiPlacement

#include "pet/window/win32/RoundButton.h"

#include "pet/window/win32/DibBlit.h"

#include "pet/gdi/Surface.h"

#include <windowsx.h>

#include <string>

namespace {

constexpr wchar_t kClassName[] = L"QUIBBLONPictureButton";

POINT PointOf(LPARAM lParam)
{
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

} // namespace

void RoundButton::RegisterClass(HINSTANCE instance, HCURSOR cursor)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // No CS_DBLCLKS: a quick second click is a click of its own, as care buttons are pressed in bursts.
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = cursor != nullptr ? cursor : LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)); // IDC_HAND
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

RoundButton::RoundButton(HWND parent, const char* name, int x, int y, int pixelScale, const gdi::Surface& shown,
                             Handlers buttonHandlers)
    : picture(&shown)
    , place{x, y}
    , scale(pixelScale)
    , handlers(std::move(buttonHandlers))
{
    // The names are plain ASCII words.
    const std::string narrow(name);
    const std::wstring text(narrow.begin(), narrow.end());
    hwnd = CreateWindowExW(0, kClassName, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, x * scale, y * scale,
                           shown.width() * scale, shown.height() * scale, parent, nullptr,
                           reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), this);
}

void RoundButton::SetPicture(const gdi::Surface& shown)
{
    if (picture == &shown)
        return;
    picture = &shown;
    // Drawn at once, as the press shows while the button is held.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void RoundButton::SetScale(int pixelScale)
{
    scale = pixelScale;
    SetWindowPos(hwnd, nullptr, place.x * scale, place.y * scale, picture->width() * scale, picture->height() * scale,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT RoundButton::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        Pressed(Left);
        return 0;
    case WM_RBUTTONDOWN:
        Pressed(Right);
        return 0;
    case WM_MBUTTONDOWN:
        Pressed(Middle);
        return 0;
    case WM_LBUTTONUP:
        Released(Left, PointOf(lParam));
        return 0;
    case WM_RBUTTONUP:
        Released(Right, PointOf(lParam));
        return 0;
    case WM_MBUTTONUP:
        Released(Middle, PointOf(lParam));
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void RoundButton::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    DibBlit::Show(dc, *picture, 0, 0, gdi::Rect{0, 0, picture->width(), picture->height()}, scale);
    EndPaint(hwnd, &paint);
}

void RoundButton::Pressed(int button)
{
    // The button keeps the mouse until it is released, wherever it goes meanwhile.
    SetCapture(hwnd);
    if (handlers.mouseDown)
        handlers.mouseDown(button);
}

void RoundButton::Released(int button, POINT at)
{
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (handlers.mouseUp)
        handlers.mouseUp(button);
    RECT inside;
    GetClientRect(hwnd, &inside);
    // The click may unload the whole window, this button included: nothing of it is touched after.
    if (button == Left && PtInRect(&inside, at) && handlers.click)
        handlers.click();
}

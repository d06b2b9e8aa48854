#include "pet/window/win32/RoundButton.h"

#include "pet/window/win32/DibBlit.h"

#include "common/win32/ControlAccessible.h"

#include "pet/gdi/Surface.h"

#include <windowsx.h>

#include <string>

namespace {

constexpr wchar_t kClassName[] = L"QUIBBLONPictureButton";

POINT PointOf(LPARAM lParam)
{
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// A key that presses the focused button, held without Ctrl, Alt or Shift.
bool Unmodified()
{
    return GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0;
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
    , accessible([this]() -> AccessibleObject* {
        return new ControlAccessible(hwnd, [this] { return Describe(); }, [this] {
            Press();
            return true;
        });
    })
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
    case WM_KEYDOWN:
        KeyDown(wParam, lParam);
        return 0;
    case WM_KEYUP:
        KeyUp(wParam);
        return 0;
    case WM_SETFOCUS:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_KILLFOCUS:
        FocusLost();
        return 0;
    case WM_UPDATEUISTATE:
        DefWindowProcW(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETOBJECT:
        if (const auto answered = accessible.Answer(wParam, lParam))
            return *answered;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void RoundButton::WindowDestroyed()
{
    accessible.Disconnect();
}

void RoundButton::Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    Draw(dc);
    EndPaint(hwnd, &paint);
}

void RoundButton::PaintOn(HDC parentDc) const
{
    HRGN circle = CreateRectRgn(0, 0, 0, 0);
    const int saved = SaveDC(parentDc);
    if (circle != nullptr && GetWindowRgn(hwnd, circle) != ERROR) {
        OffsetRgn(circle, place.x * scale, place.y * scale);
        ExtSelectClipRgn(parentDc, circle, RGN_AND);
    }
    SetViewportOrgEx(parentDc, place.x * scale, place.y * scale, nullptr);
    Draw(parentDc);
    RestoreDC(parentDc, saved);
    if (circle != nullptr)
        DeleteObject(circle);
}

void RoundButton::Draw(HDC dc) const
{
    DibBlit::Show(dc, *picture, 0, 0, gdi::Rect{0, 0, picture->width(), picture->height()}, scale);
    if (ShowsFocusRing())
        PaintFocusRing(dc);
}

// The focus shows once the keyboard has been used in the window, as the system's own controls
// show it: the window keeps its focus cues hidden until then.
bool RoundButton::ShowsFocusRing() const
{
    return GetFocus() == hwnd && (SendMessageW(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0;
}

// Just inside the button's circle, in the system's highlight colour (a high-contrast theme's
// too), two pixels of the pet wide so that it shows on the grey of both pictures.
void RoundButton::PaintFocusRing(HDC dc) const
{
    HPEN pen = CreatePen(PS_INSIDEFRAME, 2 * scale, GetSysColor(COLOR_HIGHLIGHT));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Ellipse(dc, 0, 0, picture->width() * scale, picture->height() * scale);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void RoundButton::Press()
{
    if (handlers.mouseDown)
        handlers.mouseDown(Left);
    if (handlers.mouseUp)
        handlers.mouseUp(Left);
    if (handlers.click)
        handlers.click();
}

bool RoundButton::IsPressKey(WPARAM key)
{
    return key == VK_SPACE || key == VK_RETURN || key == VK_SELECT;
}

// Space or Enter pressed on the focused button is a left press on it; it is let go as a click.
// A key press is keyboard use: the focus cues show from now on.
void RoundButton::KeyDown(WPARAM key, LPARAM flags)
{
    const bool repeated = (flags & (1L << 30)) != 0;
    if (!IsPressKey(key) || !Unmodified() || repeated || keyHeld)
        return;
    keyHeld = true;
    SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    SetHeld(true);
    if (handlers.mouseDown)
        handlers.mouseDown(Left);
}

void RoundButton::KeyUp(WPARAM key)
{
    if (!IsPressKey(key) || !keyHeld)
        return;
    keyHeld = false;
    SetHeld(false);
    if (handlers.mouseUp)
        handlers.mouseUp(Left);
    if (handlers.click)
        handlers.click();
}

// A key held while the focus moves away is not a press: the button comes up without a click.
void RoundButton::FocusLost()
{
    if (keyHeld) {
        keyHeld = false;
        SetHeld(false);
        if (handlers.mouseUp)
            handlers.mouseUp(Left);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

void RoundButton::SetHeld(bool down)
{
    if (held == down)
        return;
    held = down;
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

AccessibleElement RoundButton::Describe() const
{
    AccessibleElement element;
    element.role = ROLE_SYSTEM_PUSHBUTTON;
    wchar_t name[64] = {};
    GetWindowTextW(hwnd, name, 64);
    element.name = name;
    element.defaultAction = L"Press";
    element.state = STATE_SYSTEM_FOCUSABLE | (GetFocus() == hwnd ? STATE_SYSTEM_FOCUSED : 0)
        | (held ? STATE_SYSTEM_PRESSED : 0);
    GetWindowRect(hwnd, &element.place);
    return element;
}

void RoundButton::Pressed(int button)
{
    // The button keeps the mouse until it is released, wherever it goes meanwhile.
    SetCapture(hwnd);
    if (button == Left)
        SetHeld(true);
    if (handlers.mouseDown)
        handlers.mouseDown(button);
}

void RoundButton::Released(int button, POINT at)
{
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (button == Left)
        SetHeld(false);
    if (handlers.mouseUp)
        handlers.mouseUp(button);
    RECT inside;
    GetClientRect(hwnd, &inside);
    // The click may unload the whole window, this button included: nothing of it is touched after.
    if (button == Left && PtInRect(&inside, at) && handlers.click)
        handlers.click();
}

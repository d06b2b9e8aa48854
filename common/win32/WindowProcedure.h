#pragma once

#include <windows.h>

// The window procedure every window class of both Windows programs is registered with. The object
// that makes the window passes itself as CreateWindowEx's last argument; from WM_NCCREATE on,
// the window's messages go to its Handle(message, wParam, lParam), where a switch decodes them
// for small named handlers. At WM_NCDESTROY, the last message, the window lets go of the object
// (the object may outlive it, or the window the object) and calls its WindowDestroyed.
// `Window` derives from WindowProcedure<Window> and befriends it: its handlers stay private.
// Header-only: the two programs link nothing of each other's.
template <class Window>
class WindowProcedure {
protected:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            Attach(window, static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self == nullptr)
            return DefWindowProcW(window, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            self->hwnd = nullptr;
            self->WindowDestroyed();
            return DefWindowProcW(window, message, wParam, lParam);
        }
        return self->Handle(message, wParam, lParam);
    }

    // Hidden by a window that has more to do once its window has gone.
    void WindowDestroyed() {}

    HWND hwnd = nullptr;

private:
    static void Attach(HWND window, Window* self)
    {
        self->hwnd = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
};

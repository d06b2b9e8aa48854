#pragma once

#include "common/win32/AccessibleAnswer.h"
#include "common/win32/ControlAccessible.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

// Lets a standard control (a BUTTON, a STATIC) answer for itself as a ControlAccessible: the
// system's own objects call some of them by the wrong role, and none has a default action under
// wine. Attached once; it lets go of the control as the control is destroyed.
class AccessibleSubclass {
public:
    static void Attach(HWND control, ControlAccessible::Describe describe, ControlAccessible::Action press = {})
    {
        auto* attached = new AccessibleSubclass(control, std::move(describe), std::move(press));
        if (!SetWindowSubclass(control, Procedure, kId, reinterpret_cast<DWORD_PTR>(attached)))
            delete attached;
    }

    // A control as the system describes one of its kind: its text as its name, where it lies,
    // and whether it is shown, enabled and focused.
    static AccessibleElement Describe(HWND control, long role)
    {
        AccessibleElement element;
        element.role = role;
        wchar_t text[512] = {};
        GetWindowTextW(control, text, 512);
        element.name = text;
        element.place = ScreenRect(control);
        if (!IsWindowVisible(control))
            element.state |= STATE_SYSTEM_INVISIBLE;
        if (!IsWindowEnabled(control))
            element.state |= STATE_SYSTEM_UNAVAILABLE;
        if ((GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP) != 0)
            element.state |= STATE_SYSTEM_FOCUSABLE;
        if (GetFocus() == control)
            element.state |= STATE_SYSTEM_FOCUSED;
        return element;
    }

private:
    static constexpr UINT_PTR kId = 0x4143; // one subclass of this kind per control

    AccessibleSubclass(HWND control, ControlAccessible::Describe describe, ControlAccessible::Action press)
        : answer([control, describe = std::move(describe), press = std::move(press)] {
            return new ControlAccessible(control, describe, press);
        })
    {
    }

    static RECT ScreenRect(HWND control)
    {
        RECT place{};
        GetWindowRect(control, &place);
        return place;
    }

    static LRESULT CALLBACK Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR reference)
    {
        auto* attached = reinterpret_cast<AccessibleSubclass*>(reference);
        if (message == WM_GETOBJECT) {
            if (const auto answered = attached->answer.Answer(wParam, lParam))
                return *answered;
        } else if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(control, Procedure, kId);
            delete attached;
        }
        return DefSubclassProc(control, message, wParam, lParam);
    }

    AccessibleAnswer answer;
};

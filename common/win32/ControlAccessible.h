#pragma once

#include "common/win32/AccessibleObject.h"

#include <functional>

// A control that answers for itself: one element, the control, with no children, described
// afresh whenever asked, whose default action (if it has one) is `press`. Its parent is the
// object of the window it lies in.
class ControlAccessible : public AccessibleObject {
public:
    using Describe = std::function<AccessibleElement()>;
    using Action = std::function<bool()>;

    ControlAccessible(HWND control, Describe describe, Action press = {})
        : AccessibleObject(control)
        , describe(std::move(describe))
        , press(std::move(press))
    {
    }

    // Whether a point of the screen lies on the control as it is cut (its window region).
    static bool Contains(HWND control, POINT screen)
    {
        RECT place{};
        if (!IsWindowVisible(control) || !GetWindowRect(control, &place) || !PtInRect(&place, screen))
            return false;
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        const int kind = GetWindowRgn(control, region);
        const bool inside = kind == ERROR || kind == NULLREGION
            || PtInRegion(region, screen.x - place.left, screen.y - place.top) != FALSE;
        DeleteObject(region);
        return inside;
    }

protected:
    AccessibleElement Element(long) const override
    {
        AccessibleElement element = describe();
        element.window = nullptr;
        return element;
    }
    bool Press(long) override { return press && press(); }
    bool TakeFocus(long) override
    {
        if ((Element(CHILDID_SELF).state & STATE_SYSTEM_FOCUSABLE) == 0)
            return false;
        SetFocus(Window());
        return true;
    }
    IDispatch* Parent() const override
    {
        IDispatch* parent = nullptr;
        const HWND owner = GetAncestor(Window(), GA_PARENT);
        if (owner == nullptr
            || FAILED(AccessibleObjectFromWindow(owner, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                                 reinterpret_cast<void**>(&parent))))
            return nullptr;
        return parent;
    }
    long FocusedChild() const override { return GetFocus() == Window() ? CHILDID_SELF : -1; }
    long ChildAt(POINT screen) const override { return Contains(Window(), screen) ? CHILDID_SELF : -1; }

private:
    Describe describe;
    Action press;
};

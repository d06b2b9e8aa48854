/*
 * Presents a window's client area by rebuilding its numbering on every call: 0 is the window
 * itself, 1..N are its visible child windows in the order GetWindow walks them, and N+1 onward are
 * the extras the window describes. Because nothing is cached, a child shown or hidden between two
 * calls shifts every later number, and the count, lookup, press, focus and hit test all read the
 * same fresh lists.
 */
#pragma once

#include "common/win32/AccessibleObject.h"
#include "common/win32/ControlAccessible.h"

#include <functional>
#include <string>
#include <vector>

// A window's client area as assistive technology sees it: its shown child windows, in their
// order, each answering for itself, and then the simple elements the window draws itself (the
// extras), each described by the window. A hidden control is not there at all.
class ShownChildrenAccessible : public AccessibleObject {
public:
    // Either function may be empty: no elements function means no extras, no press function means
    // no extra has an action.
    struct Extras {
        std::function<std::vector<AccessibleElement>()> elements;
        // Presses extra number `index` (from 0); false where it has no default action.
        std::function<bool(std::size_t index)> press;
    };

    ShownChildrenAccessible(HWND window, long role, Extras extras = {})
        : AccessibleObject(window)
        , role(role)
        , extras(std::move(extras))
    {
    }

protected:
    long ChildCount() const override { return static_cast<long>(Children().size() + ExtraElements().size()); }

    AccessibleElement Element(long id) const override
    {
        if (id == CHILDID_SELF)
            return Self();
        const std::vector<HWND> children = Children();
        // Child numbers start at 1; with 2 shown children and 3 extras, id 3 gives index 2, which
        // is past the children and picks extra 0.
        const auto index = static_cast<std::size_t>(id - 1);
        if (index < children.size()) {
            AccessibleElement element;
            element.window = children[index];
            return element;
        }
        const std::vector<AccessibleElement> drawn = ExtraElements();
        // An index past both lists gives an empty element rather than failing.
        return index - children.size() < drawn.size() ? drawn[index - children.size()] : AccessibleElement{};
    }

    bool Press(long id) override
    {
        const std::size_t shown = Children().size();
        // The base forwards windowed children before calling Press, so only extras should reach
        // here; with 2 shown children, id 4 presses extra 1.
        if (id <= static_cast<long>(shown) || !extras.press)
            return false;
        return extras.press(static_cast<std::size_t>(id - 1) - shown);
    }

    IDispatch* Parent() const override
    {
        IDispatch* parent = nullptr;
        // The parent is the system's standard object for the same window as a whole, counted for
        // the caller.
        if (FAILED(CreateStdAccessibleObject(Window(), OBJID_WINDOW, IID_IDispatch, reinterpret_cast<void**>(&parent))))
            return nullptr;
        return parent;
    }

    long FocusedChild() const override
    {
        const HWND focus = GetFocus();
        if (focus == Window())
            return CHILDID_SELF;
        const std::vector<HWND> children = Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // IsChild lets focus on any descendant of a child count as that child.
            if (children[i] == focus || IsChild(children[i], focus))
                return static_cast<long>(i + 1);
        }
        return -1;
    }

    long ChildAt(POINT screen) const override
    {
        const std::vector<HWND> children = Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // Child windows are tested first, in order, then the extras by their screen
            // rectangles, and last the window itself; the first hit wins.
            if (ControlAccessible::Contains(children[i], screen))
                return static_cast<long>(i + 1);
        }
        const std::vector<AccessibleElement> drawn = ExtraElements();
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (PtInRect(&drawn[i].place, screen))
                return static_cast<long>(children.size() + i + 1);
        }
        return ControlAccessible::Contains(Window(), screen) ? CHILDID_SELF : -1;
    }

private:
    AccessibleElement Self() const
    {
        AccessibleElement self;
        self.role = role;
        wchar_t title[256] = {};
        GetWindowTextW(Window(), title, 256);
        self.name = title;
        // The window always says it can take focus.
        self.state = STATE_SYSTEM_FOCUSABLE | (GetFocus() == Window() ? STATE_SYSTEM_FOCUSED : 0)
            | (IsWindowVisible(Window()) ? 0 : STATE_SYSTEM_INVISIBLE);
        RECT client{};
        GetClientRect(Window(), &client);
        // Converts the client rectangle's two corners to screen coordinates.
        MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
        self.place = client;
        return self;
    }

    std::vector<HWND> Children() const
    {
        std::vector<HWND> shown;
        for (HWND child = GetWindow(Window(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            if (IsWindowVisible(child))
                shown.push_back(child);
        }
        return shown;
    }

    std::vector<AccessibleElement> ExtraElements() const
    {
        return extras.elements ? extras.elements() : std::vector<AccessibleElement>{};
    }

    long role;
    Extras extras;
};

#pragma once

#include "common/win32/AccessibleAnswer.h"
#include "common/win32/WindowProcedure.h"

#include <windows.h>

#include <functional>

namespace gdi {
class Surface;
}

// One of the pet window's five round buttons: a child window cut to the circle in its rectangle
// that shows a picture at the window's whole-number scale and reports MouseDown, MouseUp and
// Click (a left press and release over it) as the classic picture box did. One window class
// serves all five. To assistive technology it is a push button named by its window text whose
// default action is a whole click; from the keyboard, once Tab has brought the focus to it,
// Space or Enter press it as the mouse does, and a ring in the system's highlight colour shows
// the focus unless the window hides its focus cues (the keyboard not used yet).
class RoundButton : private WindowProcedure<RoundButton> {
public:
    // The mouse buttons by their classic numbers.
    enum MouseButton : int { Left = 1, Right = 2, Middle = 4 };

    struct Handlers {
        std::function<void(int button)> mouseDown;
        std::function<void(int button)> mouseUp;
        std::function<void()> click;
    };

    static void RegisterClass(HINSTANCE instance, HCURSOR cursor);

    // A button at (x, y) in the pet's pixels, `scale` device pixels each, whose window text is
    // `name`: what the system's accessibility calls it.
    RoundButton(HWND parent, const char* name, int x, int y, int scale, const gdi::Surface& picture,
                  Handlers handlers);
    RoundButton(const RoundButton&) = delete;
    RoundButton& operator=(const RoundButton&) = delete;

    HWND Handle() const { return hwnd; }
    void SetPicture(const gdi::Surface& picture);
    // Places and sizes the button again at `scale` device pixels per pixel, and draws it anew;
    // the caller cuts it to its circle at that scale.
    void SetScale(int scale);
    const gdi::Surface& Picture() const { return *picture; }
    // Draws the button's picture on its window's paint, at its place and cut to its circle, as
    // it paints itself: the window's first picture on the screen then holds its buttons. (Under
    // wine the window's paint reaches the screen before its child windows' paints, which left
    // black discs there for a moment.) The button still paints itself after, the same pixels.
    void PaintOn(HDC parentDc) const;
    // A whole click, as a screen reader's default action and the keyboard give it: press
    // feedback, release and the click. The click may unload the window: nothing is touched after.
    void Press();

private:
    friend class WindowProcedure<RoundButton>;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void WindowDestroyed();
    void Paint();
    void Draw(HDC dc) const;
    void PaintFocusRing(HDC dc) const;
    bool ShowsFocusRing() const;
    void Pressed(int button);
    void Released(int button, POINT at);
    void KeyDown(WPARAM key, LPARAM flags);
    void KeyUp(WPARAM key);
    void FocusLost();
    void SetHeld(bool down);
    AccessibleElement Describe() const;
    static bool IsPressKey(WPARAM key);

    const gdi::Surface* picture = nullptr;
    POINT place{}; // in the pet's pixels
    int scale = 1;
    Handlers handlers;
    bool held = false; // pressed by the left button or a key, until released
    bool keyHeld = false;
    AccessibleAnswer accessible;
};

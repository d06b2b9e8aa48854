#pragma once

#include <windows.h>

#include <string>

// What assistive technology is told of one element of a window: its role, its words, its state
// flags and where it lies on the screen. A control that answers for itself (its own window with
// an accessible object of its own) is named by `window` instead, and its object tells the rest.
struct AccessibleElement {
    long role = 0; // ROLE_SYSTEM_...
    std::wstring name;
    std::wstring description;
    std::wstring value;
    std::wstring defaultAction; // empty where the element has none
    long state = 0; // STATE_SYSTEM_...
    RECT place{}; // in screen coordinates
    HWND window = nullptr;
};

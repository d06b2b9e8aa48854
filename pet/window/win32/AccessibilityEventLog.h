#pragma once

#include <windows.h>

#include <cstdio>

// For the tests only: with QUIBBLON_ACCESSIBILITY_LOG naming a file, the program listens to the
// accessibility events raised for its own windows' client objects, as a screen reader listens,
// and writes each one there with what the element it names says at that moment. Wine passes
// such events to listeners in the raising process only, so the listener lives in the program.
// Without the variable it does nothing and costs nothing.
class AccessibilityEventLog {
public:
    AccessibilityEventLog();
    ~AccessibilityEventLog();
    AccessibilityEventLog(const AccessibilityEventLog&) = delete;
    AccessibilityEventLog& operator=(const AccessibilityEventLog&) = delete;

private:
    static void CALLBACK Heard(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD thread,
                               DWORD time);
    static const char* EventName(DWORD event);
    static void Write(DWORD event, HWND window, LONG child);

    HWINEVENTHOOK hook = nullptr;
};

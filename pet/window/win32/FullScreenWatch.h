#pragma once

#include "pet/core/FullScreenRule.h"

#include <windows.h>

#include <array>

// Keeps a pet that is "Always on top" below a program in full screen in front on its monitor, as
// a window manager's stacking layers do on Linux desktops: a topmost window stays above such a
// program on Windows. Only the window's place in the stacking order changes; the menu's check mark
// and the stored setting stay as the user left them.
//
// It learns of changes by the system's events, never by asking again and again: a new window in
// the foreground, and that window's moves, resizes, hiding and end (watched on its own thread
// only). Wine delivers none of these to another program; there the pet's own activation changes
// (WM_ACTIVATEAPP) bring the check, which frmMain passes on.
class FullScreenWatch {
public:
    FullScreenWatch() = default;
    ~FullScreenWatch();
    FullScreenWatch(const FullScreenWatch&) = delete;
    FullScreenWatch& operator=(const FullScreenWatch&) = delete;

    // The pet window has just been put into the topmost band (alwaysOnTop) or out of it: from now
    // on it is watched for as long as it is meant to be on top.
    void Follow(HWND window, bool alwaysOnTop);
    // Something that may bring a program in full screen in front, or take it away, has happened.
    void Check();
    // The pet window was placed: moved, it may now lie on another monitor.
    void PetPlaced(const WINDOWPOS& place);
    // The pet's program was activated or deactivated.
    void ActivationChanged();

    bool SteppedAside() const { return steppedAside; }

private:
    static void CALLBACK WinEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD thread,
                                  DWORD time);
    static void CALLBACK Settled(HWND window, UINT message, UINT_PTR id, DWORD time);
    void Hook();
    void Unhook();
    void WatchFront(HWND window);
    void UnwatchFront();
    FullScreenRule::Front Describe(HWND window);
    static FullScreenRule::Rect MonitorOf(HWND window);
    static FullScreenRule::SystemNotice Notice();
    void StepAside(HWND window);
    void StepBack();

    // The events' callbacks carry no pointer of their own; a process has one pet window.
    static FullScreenWatch* watching;

    HWND pet = nullptr;
    bool alwaysOnTop = false;
    bool steppedAside = false;
    HWINEVENTHOOK foregroundHook = nullptr;
    HWND front = nullptr;
    HWINEVENTHOOK frontShownHook = nullptr;
    HWINEVENTHOOK frontPlacedHook = nullptr;
    std::array<char, 256> frontClass{}; // the front window's class, while it is described
};

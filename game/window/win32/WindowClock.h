#pragma once

#include "game/rules/Clock.h"

#include <windows.h>

#include <functional>

// The real clock: the local time of day, and one timer of the game window for the pending call,
// so the program sleeps in its message loop between clock steps.
class WindowClock final : public Clock {
public:
    // The window whose WM_TIMER for `timerId` comes back to Fire.
    void Attach(HWND window, UINT_PTR timerId);
    void Detach();

    double TimeOfDay() const override;
    void CallBackIn(double seconds, std::function<void()> callback) override;
    void CancelCallBack() override;

    void Fire();

private:
    HWND window = nullptr;
    UINT_PTR timerId = 0;
    std::function<void()> pending;
};

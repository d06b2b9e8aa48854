#include "game/window/win32/WindowClock.h"

#include <cmath>

void WindowClock::Attach(HWND owner, UINT_PTR id)
{
    window = owner;
    timerId = id;
}

void WindowClock::Detach()
{
    CancelCallBack();
    window = nullptr;
}

double WindowClock::TimeOfDay() const
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond + now.wMilliseconds / 1000.0;
}

void WindowClock::CallBackIn(double seconds, std::function<void()> callback)
{
    pending = std::move(callback);
    if (window == nullptr)
        return;
    // Rounded up, so the call never comes before the moment asked for; the same timer id
    // replaces a pending one.
    const auto milliseconds = static_cast<UINT>(std::ceil(seconds * 1000.0));
    SetTimer(window, timerId, milliseconds < USER_TIMER_MINIMUM ? USER_TIMER_MINIMUM : milliseconds, nullptr);
}

void WindowClock::CancelCallBack()
{
    if (window != nullptr)
        KillTimer(window, timerId);
    pending = nullptr;
}

void WindowClock::Fire()
{
    // A window timer repeats: it is one call, so it stops here.
    KillTimer(window, timerId);
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback)
        callback();
}

#pragma once

#include <functional>

// The time of day and a single deferred call, as the game's rules see them. The skin backs it
// with a real timer; tests back it with a clock they move by hand.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since local midnight, from 0 up to (not including) a day's length.
    virtual double TimeOfDay() const = 0;

    // Calls callback once, from the event loop, when `seconds` have passed. There is at most
    // one pending call: a new request replaces it, so nothing can pile up.
    virtual void CallBackIn(double seconds, std::function<void()> callback) = 0;

    // Forgets the pending call, if any.
    virtual void CancelCallBack() = 0;
};

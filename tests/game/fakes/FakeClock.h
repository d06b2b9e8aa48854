#pragma once

#include "game/rules/Clock.h"

#include <cmath>
#include <functional>
#include <utility>

// A clock the test moves by hand. Its time of day wraps at midnight like the real one; its
// pending call runs when Advance passes the moment it is due.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double startTimeOfDay) : offset(startTimeOfDay) {}

    double TimeOfDay() const override { return std::fmod(offset + elapsed, secondsPerDay); }

    void CallBackIn(double seconds, std::function<void()> callback) override
    {
        due = elapsed + seconds;
        pending = std::move(callback);
    }

    void CancelCallBack() override { pending = nullptr; }

    bool HasPendingCall() const { return static_cast<bool>(pending); }

    void Advance(double seconds)
    {
        const double target = elapsed + seconds;
        while (pending && due <= target) {
            elapsed = std::max(elapsed, due);
            auto callback = std::exchange(pending, nullptr);
            callback();
        }
        elapsed = target;
    }

    // The time of day changes without time passing, as when the system clock is set.
    void SetBack(double seconds) { offset -= seconds; }

private:
    static constexpr double secondsPerDay = 86400.0;

    double offset = 0.0;
    double elapsed = 0.0;
    double due = 0.0;
    std::function<void()> pending;
};

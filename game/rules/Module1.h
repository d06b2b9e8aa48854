#pragma once

#include "game/rules/Clock.h"
#include "game/rules/RandomSource.h"

#include <functional>
#include <optional>

// The game's free routines. The wait does not block: it hands its continuation to the clock,
// which calls it from the event loop once the second is over, so nothing spins and nothing
// nests however often a round is restarted.
class Module1 {
public:
    Module1(Clock& clock, RandomSource& random) : clock(clock), random(random) {}
    // The clock may outlive the module; its pending call must not come back to a module that is gone.
    ~Module1() { CancelWait(); }
    Module1(const Module1&) = delete;
    Module1& operator=(const Module1&) = delete;

    // Runs `then` once the time of day has moved on by `delay` seconds from the wait's start,
    // the time of day rounded to a whole second. A new wait replaces a pending one.
    void WaitSeconds(int delay, std::function<void()> then);
    void CancelWait();
    bool IsWaiting() const { return pending.has_value(); }

    // A whole number from 1 to n, drawn after reseeding from the time of day.
    double RandomUpTo(int n);

    // Seconds from `start` to `now`, both times of day, across midnight as well.
    static double ElapsedSince(double start, double now);

private:
    struct PendingWait {
        double start = 0.0;
        int delay = 0;
        std::function<void()> then;
    };

    void ScheduleCheck();
    void CheckWait();
    double Remaining() const;

    Clock& clock;
    RandomSource& random;
    std::optional<PendingWait> pending;
};

#include "game/rules/Module1.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double secondsPerDay = 86400.0;
}

void Module1::WaitSeconds(int delay, std::function<void()> then)
{
    // nearbyint rounds halfway cases to even, as the wait's start is defined.
    pending = PendingWait{std::nearbyint(clock.TimeOfDay()), delay, std::move(then)};
    ScheduleCheck();
}

void Module1::CancelWait()
{
    pending.reset();
    clock.CancelCallBack();
}

double Module1::RandomUpTo(int n)
{
    random.Reseed(clock.TimeOfDay());
    const double r = random.Draw();
    const double pick = std::floor(n * r + 1.0);
    return std::clamp(pick, 1.0, static_cast<double>(n));
}

double Module1::ElapsedSince(double start, double now)
{
    double elapsed = now - start;
    // The time of day falls back to 0 at midnight; a large negative span means it did.
    if (elapsed < -secondsPerDay / 2) {
        elapsed += secondsPerDay;
    }
    return elapsed;
}

void Module1::ScheduleCheck()
{
    clock.CallBackIn(std::max(Remaining(), 0.0), [this] { CheckWait(); });
}

void Module1::CheckWait()
{
    if (!pending) {
        return;
    }
    const double remaining = Remaining();
    // More left than the wait ever asks for means the time of day was set back (a clock
    // change); the timer has run its full course, so the wait is over.
    const bool timeOfDaySetBack = remaining > pending->delay + 1.0;
    if (remaining > 0.0 && !timeOfDaySetBack) {
        ScheduleCheck();
        return;
    }
    auto then = std::move(pending->then);
    pending.reset();
    then();
}

double Module1::Remaining() const
{
    return pending->delay - ElapsedSince(pending->start, clock.TimeOfDay());
}

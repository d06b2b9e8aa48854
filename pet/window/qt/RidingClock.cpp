#include "pet/window/qt/RidingClock.h"

#include <algorithm>
#include <chrono>

namespace {

std::int64_t SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

RidingClock::RidingClock(QObject* parent, Now nowSource)
    : QObject(parent)
    , now(nowSource ? std::move(nowSource) : Now(SteadyNow))
{
    ownTimer.setSingleShot(true);
    connect(&ownTimer, &QTimer::timeout, this, &RidingClock::OwnTimerElapsed);
}

void RidingClock::start()
{
    active = true;
    due = now() + period;
    Arm();
}

void RidingClock::stop()
{
    active = false;
    ownTimer.stop();
}

void RidingClock::setInterval(int ms)
{
    period = std::max(ms, 0);
    if (active)
        start();
}

void RidingClock::RideAlong()
{
    if (active && now() >= due - kAllowanceMs)
        Tick();
}

void RidingClock::OwnTimerElapsed()
{
    if (active)
        Tick();
}

void RidingClock::Tick()
{
    const std::int64_t at = now();
    due += period;
    // After the machine has slept, one tick and on: no burst of ticks to catch up.
    if (due < at - kAllowanceMs)
        due = at + period;
    // Set before the tick, which may stop or restart the clock.
    Arm();
    emit timeout();
}

void RidingClock::Arm()
{
    ownDelay = std::max<std::int64_t>(due + kAllowanceMs - now(), 0);
    ownTimer.start(static_cast<int>(std::min<std::int64_t>(ownDelay, INT32_MAX)));
}

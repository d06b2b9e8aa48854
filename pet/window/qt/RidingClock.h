#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

// A repeating clock whose ticks may ride along with another clock's. Each wake-up costs a program
// that does little else more than the work it wakes for, so where a tick of this clock falls
// within kAllowanceMs of a tick of the other, both run in the same wake-up: the other clock calls
// RideAlong() after its own tick, and this one ticks there if it is due within the allowance;
// otherwise it ticks on its own, kAllowanceMs late. Ticks keep to their schedule, one interval
// apart, so over time the clock runs at exactly its rate. Used like a QTimer: start, stop and
// setInterval, which restarts a running clock so that its next tick is one full interval away.
class RidingClock : public QObject {
    Q_OBJECT

public:
    // Milliseconds on a clock that never goes back.
    using Now = std::function<std::int64_t()>;
    static constexpr int kAllowanceMs = 100;

    explicit RidingClock(QObject* parent = nullptr, Now now = {});

    void start();
    void stop();
    void setInterval(int ms);
    int interval() const { return period; }
    bool isActive() const { return active; }

    // Another clock has just ticked: ticks now if this clock is due within the allowance.
    void RideAlong();
    // What the clock's own timer does when it runs out; tests call it in the timer's stead.
    void OwnTimerElapsed();
    // How long the own timer was last set for, in ms.
    std::int64_t OwnTimerDelay() const { return ownDelay; }

signals:
    void timeout();

private:
    void Tick();
    void Arm();

    Now now;
    QTimer ownTimer;
    int period = 0;
    bool active = false;
    std::int64_t due = 0;
    std::int64_t ownDelay = 0;
};

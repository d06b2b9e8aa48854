/*
 * Backs the game's clock with the local time of day and a single-shot precise QTimer that holds
 * one pending callback; a new CallBackIn replaces the old callback and restarts the timer.
 */
#include "game/window/qt/WindowClock.h"

#include <QTime>

#include <cmath>

WindowClock::WindowClock()
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Fire(); });
}

double WindowClock::TimeOfDay() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void WindowClock::CallBackIn(double seconds, std::function<void()> callback)
{
    pending = std::move(callback);
    // Rounded up, so the call never comes before the moment asked for.
    timer.start(static_cast<int>(std::ceil(seconds * 1000.0)));
}

void WindowClock::CancelCallBack()
{
    timer.stop();
    pending = nullptr;
}

void WindowClock::Fire()
{
    // Taken out before the call, so a callback that schedules another call keeps it pending.
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) {
        callback();
    }
}

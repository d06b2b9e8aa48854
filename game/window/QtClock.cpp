/*
 * Backs the game's clock with the local time of day and a single-shot precise QTimer that holds
 * one pending callback; each CallBackIn replaces the callback before it.
 */
#include "QtClock.h"

#include <QTime>

#include <cmath>

QtClock::QtClock()
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { Fire(); });
}

double QtClock::TimeOfDay() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtClock::CallBackIn(double seconds, std::function<void()> callback)
{
    pending = std::move(callback);
    // Rounded up, so the call never comes before the moment asked for.
    timer.start(static_cast<int>(std::ceil(seconds * 1000.0)));
}

void QtClock::CancelCallBack()
{
    timer.stop();
    pending = nullptr;
}

void QtClock::Fire()
{
    // Moved out before the call, so a callback that schedules the next call does not lose it.
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) {
        callback();
    }
}

#pragma once

#include "game/rules/Clock.h"

#include <QTimer>

#include <functional>

// The real clock: local time of day, and one single-shot timer for the pending call, so the
// program sleeps in the event loop between clock steps.
class WindowClock final : public Clock {
public:
    WindowClock();

    double TimeOfDay() const override;
    void CallBackIn(double seconds, std::function<void()> callback) override;
    void CancelCallBack() override;

private:
    void Fire();

    QTimer timer;
    std::function<void()> pending;
};

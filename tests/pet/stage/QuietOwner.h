#pragma once

#include "pet/core/StageOwner.h"

// The window's part of the stage where only the stage's looks are wanted: its clocks, click and
// end do nothing.
class QuietOwner : public StageOwner {
public:
    void StartTimer(sim::Stage::Clock) override {}
    void StopTimer(sim::Stage::Clock) override {}
    void SetTimerPeriod(sim::Stage::Clock, std::int32_t) override {}
    void PlayClick() override {}
    void UnloadWindow() override {}
};

#pragma once

#include "pet/sim/Stage.h"

#include <cstdint>

// What the rules ask of the stage that is the window's and not the stage's: its clocks, its
// click sound and its end.
class StageOwner {
public:
    virtual ~StageOwner() = default;
    virtual void StartTimer(sim::Stage::Clock clock) = 0;
    virtual void StopTimer(sim::Stage::Clock clock) = 0;
    virtual void SetTimerPeriod(sim::Stage::Clock clock, std::int32_t ms) = 0;
    virtual void PlayClick() = 0;
    virtual void UnloadWindow() = 0;
};

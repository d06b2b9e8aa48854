#pragma once

#include "pet/sim/Stage.h"

#include <cstdint>

// What the rules ask of the stage that is the window's and not the stage's: its clocks, its
// click sound, its end, and showing the stage's changes now.
class WinStageOwner {
public:
    virtual ~WinStageOwner() = default;
    virtual void StartTimer(sim::Stage::Clock clock) = 0;
    virtual void StopTimer(sim::Stage::Clock clock) = 0;
    virtual void SetTimerPeriod(sim::Stage::Clock clock, std::int32_t ms) = 0;
    virtual void PlayClick() = 0;
    virtual void UnloadWindow() = 0;
    // Composes what changed on the stage into the window and shows it.
    virtual void PresentStage() = 0;
};

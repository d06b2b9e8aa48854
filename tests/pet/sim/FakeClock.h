#pragma once

#include "tests/pet/sim/FakeStage.h"
#include "pet/sim/PetSim.h"

#include <cstdint>

namespace simtest {

// Fires the two clocks of the fake stage as the periods set through it say: every tick comes one
// period after the clock was started, last ticked or had its period set. When both are due at the
// same moment, Timer1 ticks first.
class FakeClock {
public:
    FakeClock(FakeStage& stage, sim::PetSim& pet) : stage(stage), pet(pet) {}

    void AdvanceTo(std::int64_t targetMs)
    {
        for (;;) {
            const FakeStage::Timer& first = stage.TimerOf(Clock::Timer1);
            const FakeStage::Timer& second = stage.TimerOf(Clock::Timer2);
            const bool firstDue = first.running && first.dueAt <= targetMs;
            const bool secondDue = second.running && second.dueAt <= targetMs;
            if (!firstDue && !secondDue)
                break;
            const Clock next = firstDue && (!secondDue || first.dueAt <= second.dueAt) ? Clock::Timer1 : Clock::Timer2;
            Fire(next);
        }
        stage.nowMs = targetMs;
    }

    void Advance(std::int64_t ms) { AdvanceTo(stage.nowMs + ms); }
    std::int64_t Now() const { return stage.nowMs; }

private:
    void Fire(Clock clock)
    {
        FakeStage::Timer& timer = stage.timers[clock == Clock::Timer1 ? 0 : 1];
        stage.nowMs = timer.dueAt;
        timer.dueAt += timer.period;
        if (clock == Clock::Timer1)
            pet.Timer1_Timer();
        else
            pet.Timer2_Timer();
    }

    FakeStage& stage;
    sim::PetSim& pet;
};

} // namespace simtest

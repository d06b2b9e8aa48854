#pragma once

#include "pet/sim/RandomSource.h"

#include <random>

namespace sim {

// The program's random source: a Mersenne twister seeded from the system clock.
class ClockRandomSource : public RandomSource {
public:
    float Draw() override;
    void Seed() override;

private:
    std::mt19937 engine;
};

} // namespace sim

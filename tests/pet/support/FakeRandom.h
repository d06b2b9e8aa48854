#pragma once

#include "pet/sim/RandomSource.h"

#include <functional>

// Always draws the same value (high enough that the pet never starts to talk by chance), and lets
// a test watch the seeding.
class FakeRandom : public sim::RandomSource {
public:
    float Draw() override { return draw; }
    void Seed() override
    {
        ++seeds;
        if (onSeed)
            onSeed();
    }

    float draw = 0.99f;
    int seeds = 0;
    std::function<void()> onSeed;
};

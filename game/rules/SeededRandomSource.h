/*
 * Supplies the game's draws from a 32-bit Mersenne Twister that Reseed resets from the time of
 * day.
 */
#pragma once

#include "game/rules/RandomSource.h"

#include <random>

class SeededRandomSource final : public RandomSource {
public:
    void Reseed(double timeOfDay) override;
    float Draw() override;

private:
    std::mt19937 engine;
};

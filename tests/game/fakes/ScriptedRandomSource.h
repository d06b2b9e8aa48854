#pragma once

#include "game/rules/RandomSource.h"

#include <deque>
#include <initializer_list>
#include <vector>

// Returns the draws the test scripted, in order (0 once they run out), and records reseeds.
class ScriptedRandomSource final : public RandomSource {
public:
    void Script(std::initializer_list<float> more) { draws.insert(draws.end(), more); }

    // A draw that makes RandomUpTo(16) pick `target`.
    static float DrawFor(int target) { return (static_cast<float>(target) - 0.5f) / 16.0f; }

    void Reseed(double timeOfDay) override { reseeds.push_back(timeOfDay); }

    float Draw() override
    {
        if (draws.empty()) {
            return 0.0f;
        }
        const float draw = draws.front();
        draws.pop_front();
        return draw;
    }

    std::vector<double> reseeds;

private:
    std::deque<float> draws;
};

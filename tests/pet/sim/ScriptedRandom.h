#pragma once

#include "pet/sim/RandomSource.h"

#include <deque>
#include <initializer_list>

namespace simtest {

// Hands out the draws a test scripts, in order; once they run out it answers `fallback`,
// which by default lies far above every chance the rules test against.
class ScriptedRandom : public sim::RandomSource {
public:
    float Draw() override
    {
        ++drawCount;
        if (script.empty())
            return fallback;
        const float next = script.front();
        script.pop_front();
        return next;
    }

    void Seed() override { ++seedCount; }

    void Script(std::initializer_list<float> draws) { script.insert(script.end(), draws); }
    void Script(int count, float draw) { script.insert(script.end(), static_cast<std::size_t>(count), draw); }

    std::deque<float> script;
    float fallback = 0.9f;
    int drawCount = 0;
    int seedCount = 0;
};

} // namespace simtest

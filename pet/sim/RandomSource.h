#pragma once

namespace sim {

// The one random generator of the pet program, injected so that tests can script the draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniformly distributed single-precision value r with 0 <= r < 1; never 1.0.
    virtual float Draw() = 0;

    // Seeds the generator from the system clock; called once when the window loads.
    virtual void Seed() = 0;
};

} // namespace sim

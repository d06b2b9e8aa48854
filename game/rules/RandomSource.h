#pragma once

// A pseudo-random generator that the game reseeds from the clock before every draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    virtual void Reseed(double timeOfDay) = 0;

    // A single-precision number in [0, 1); never 1.
    virtual float Draw() = 0;
};

#include "game/rules/SeededRandomSource.h"

#include <bit>
#include <cstdint>

void SeededRandomSource::Reseed(double timeOfDay)
{
    // Every bit of the time takes part, so two reseeds a millisecond apart differ.
    const auto bits = std::bit_cast<std::uint64_t>(timeOfDay);
    std::seed_seq seed{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    engine.seed(seed);
}

float SeededRandomSource::Draw()
{
    // 24 random bits fill a float's mantissa exactly; generate_canonical may round up to 1.0.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(engine() >> 8) * scale;
}

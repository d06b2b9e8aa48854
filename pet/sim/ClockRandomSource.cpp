#include "pet/sim/ClockRandomSource.h"

#include <chrono>

namespace sim {

float ClockRandomSource::Draw()
{
    // 24 random bits fill a float's mantissa exactly, so the largest draw is 1 - 2^-24 and 1.0
    // cannot occur (a float uniform distribution may round up to it).
    constexpr float kScale = 1.0f / 16777216.0f;
    return static_cast<float>(engine() >> 8) * kScale;
}

void ClockRandomSource::Seed()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq sequence{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) >> 32)};
    engine.seed(sequence);
}

} // namespace sim

#pragma once

#include <cstdint>

namespace sim {

// The pet's behaviour states. The value 3 belongs to no state; `mode` may still
// hold it (or any other 32-bit value), and the behaviour tick then does nothing.
enum class PetMode : std::int32_t {
    Walking = 0,
    Eating = 1,
    Talking = 2,
    Armed = 4,
    Beaten = 5,
    Dead = 6,
};

} // namespace sim

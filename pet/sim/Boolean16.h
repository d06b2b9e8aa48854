#pragma once

#include <cstdint>

namespace sim {

// The program's booleans are 16 bits wide with true stored as -1.
enum class Boolean16 : std::int16_t {
    False = 0,
    True = -1,
};

} // namespace sim

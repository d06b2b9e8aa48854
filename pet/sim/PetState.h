#pragma once

#include "pet/sim/Boolean16.h"
#include "pet/sim/PetMode.h"
#include "pet/sim/SpriteSet.h"

#include <array>
#include <cstdint>
#include <string>

namespace sim {

// The pet's whole state, in declaration order, with its start values.
// `mood` and `health` are single precision and every comparison is made on the stored value.
struct PetState {
    std::int16_t mealsSincePoop = 0;
    std::int16_t beatCount = 0;
    PetMode mode = PetMode::Walking;
    std::int16_t direction = 1;
    float mood = 100.0f;
    float health = 100.0f;
    std::int16_t poopCount = 0;
    std::int32_t satiety = 150;
    Boolean16 isFat = Boolean16::False;
    std::array<std::string, 4> happyPhrases{};
    std::array<std::string, 4> grumpyPhrases{};
    SpriteSet sprites = SpriteSet::Normal();

    bool operator==(const PetState&) const = default;
};

} // namespace sim

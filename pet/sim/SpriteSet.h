#pragma once

#include "pet/sim/PictureHolder.h"

#include <array>

namespace sim {

// The pair of pictures the pet walks with: entry 0 faces left, entry 1 faces right.
// It names holders, not images, so the picture is read from the holder each time it shows.
struct SpriteSet {
    std::array<PictureHolder, 2> entries{PictureHolder::NibbetGfx0, PictureHolder::NibbetGfx1};

    static constexpr SpriteSet Normal() { return {{PictureHolder::NibbetGfx0, PictureHolder::NibbetGfx1}}; }
    static constexpr SpriteSet Fat() { return {{PictureHolder::NibbetFat0, PictureHolder::NibbetFat1}}; }

    constexpr PictureHolder operator[](int index) const { return entries[index == 0 ? 0 : 1]; }
    constexpr bool operator==(const SpriteSet&) const = default;
};

} // namespace sim

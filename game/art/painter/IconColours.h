#pragma once

#include <cstdint>
#include <vector>

// An icon's picture fitted to its 8-bit palette.
class IconColours {
public:
    static constexpr int most = 255; // one palette entry stays free for the mask

    // Pixels as 0xAARRGGBB, 0 where transparent; they come back in no more than `most` colours.
    static std::vector<std::uint32_t> Reduce(std::vector<std::uint32_t> pixels);
};

#pragma once

#include <cstdint>
#include <vector>

enum class PalettePadding { Black, GreyRamp };

// How a picture's colours become a palette: its size, what fills the unused entries, and
// optionally a fixed list of colours in fixed order that the source must keep to.
struct PaletteSpec {
    int size = 256;
    PalettePadding padding = PalettePadding::Black;
    std::vector<std::uint32_t> fixedColours; // 0x00RRGGBB
};

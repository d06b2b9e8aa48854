#pragma once

#include <cstdint>
#include <vector>

// A picture reduced to a palette, ready for the indexed writers. Transparent pixels keep an index
// (the palette's black, so that icons leave the screen untouched under their mask).
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB, exactly as many entries as the file gets
    std::vector<std::uint8_t> indices;  // row-major, top row first
    std::vector<bool> transparent;      // row-major, true where the AND mask hides the pixel

    std::uint8_t IndexAt(int x, int y) const { return indices[static_cast<std::size_t>(y) * width + x]; }
    bool TransparentAt(int x, int y) const { return transparent[static_cast<std::size_t>(y) * width + x]; }
};

#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Reads the pet's own art files, written by the art compiler: uncompressed Windows bitmaps (1, 4,
// 8 or 24 bits per pixel) and icons and cursors holding one such bitmap with its mask. A file of
// any other kind gives a null image, and the caller reads it another way.
namespace DibFile {

// Pixels top row first, each 0xAARRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool IsNull() const { return pixels.empty(); }
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width); }
    const std::uint32_t* Row(int y) const
    {
        return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    }
};

// Every pixel opaque.
Image ReadBitmap(std::span<const std::uint8_t> file);
// Transparent (0) where the mask is set, opaque elsewhere.
Image ReadIcon(std::span<const std::uint8_t> file);

} // namespace DibFile

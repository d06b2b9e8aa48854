#pragma once

#include "pet/gdi/GdiTypes.h"

#include <cstdint>
#include <vector>

namespace gdi {
class Surface;
}

// The window's picture as a device-independent bitmap takes it: 32 bits a pixel in blue, green,
// red order (0x00RRGGBB words), top row first, every pixel repeated `scale` times across and down
// so that the art grows by whole steps and stays crisp.
namespace DibPixels {

// The pixels of `area` (surface pixels) at `scale`: (width x scale) by (height x scale) words.
std::vector<std::uint32_t> Scaled(const gdi::Surface& picture, const gdi::Rect& area, int scale);

// One word of the surface (0x00BBGGRR) as the bitmap keeps it.
constexpr std::uint32_t FromColorRef(gdi::ColorRef colour)
{
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

} // namespace DibPixels

#pragma once

#include <cstdint>

namespace gdi {

// 0x00BBGGRR: red in the low byte, as the pet program's colour constants are written.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}

constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);

// The values are the classic ternary raster-operation codes so that logged calls read familiar.
enum class RasterOp : std::uint32_t {
    SrcCopy = 0x00CC0020,    // D = S
    SrcAnd = 0x008800C6,     // D = S & D
    SrcInvert = 0x00660046,  // D = S ^ D
    NotSrcCopy = 0x00330008, // D = ~S
};

// Handles are plain numbers; 0 is never a valid object. Device contexts and bitmaps share one
// numbering, so a handle names exactly one object of either kind.
using HGDIOBJ = std::uint32_t;
using HDC = HGDIOBJ;
using HBITMAP = HGDIOBJ;

enum class PixelFormat { Colour, Monochrome };

// Edges in px; right and bottom lie just outside the rectangle.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

} // namespace gdi

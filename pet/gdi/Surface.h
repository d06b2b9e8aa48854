#pragma once

#include "pet/gdi/GdiTypes.h"

#include <cstdint>
#include <vector>

namespace gdi {

// The pixels of one bitmap. A colour surface keeps one 32-bit word per pixel, row-major, top row
// first, no padding: each word is the pixel's ColorRef with the top byte set to 0xFF, so a Qt skin
// can wrap Bits() as QImage::Format_RGBX8888 without copying. The top byte is ignored on every
// read, so code writing through Bits() may leave it 0. A monochrome surface keeps one bit per pixel
// (1 = white, 0 = black) and has no Bits().
class Surface {
public:
    Surface(int width, int height, PixelFormat format = PixelFormat::Colour, ColorRef fill = kBlack);

    int width() const { return surfaceWidth; }
    int height() const { return surfaceHeight; }
    bool IsMonochrome() const { return format == PixelFormat::Monochrome; }
    PixelFormat Format() const { return format; }
    bool Contains(int x, int y) const;

    // Outside the surface Pixel answers black and SetPixel does nothing. On a monochrome surface a
    // colour becomes white when it is closer to white than to black.
    ColorRef Pixel(int x, int y) const;
    void SetPixel(int x, int y, ColorRef colour);
    void Fill(ColorRef colour);

    // Raw 1 bpp access for monochrome surfaces (any value other than 0 sets the bit).
    bool Bit(int x, int y) const;
    void SetBit(int x, int y, bool on);

    // Colour surfaces only; nullptr for a monochrome one. Stays valid for the surface's lifetime.
    const std::uint32_t* Bits() const;
    std::uint32_t* Bits();

    static constexpr std::uint32_t kOpaqueByte = 0xFF000000u;
    static constexpr std::uint32_t kColourMask = 0x00FFFFFFu;
    static bool IsCloserToWhite(ColorRef colour);

private:
    std::size_t Index(int x, int y) const;

    int surfaceWidth = 0;
    int surfaceHeight = 0;
    PixelFormat format = PixelFormat::Colour;
    std::vector<std::uint32_t> colourPixels;
    std::vector<std::uint8_t> monoBits; // rows padded to whole bytes, most significant bit first
};

} // namespace gdi

/*
 * Stores a surface's pixels either as one opaque 32-bit word per pixel or as packed bits in
 * byte-padded rows, and bounds-checks every read and write. Pixel and SetPixel choose the store by
 * format, and monochrome writes go through IsCloserToWhite, so a colour reaches a monochrome
 * surface only as black or white. The constructor sizes the one store its format uses, then fills
 * it.
 */
#include "pet/gdi/Surface.h"

#include <algorithm>

namespace gdi {

namespace {

int NonNegative(int value) { return std::max(value, 0); }

// Bytes per monochrome row, rounded up: width 9 gives 2.
std::size_t MonoStride(int width) { return (static_cast<std::size_t>(width) + 7) / 8; }

} // namespace

Surface::Surface(int width, int height, PixelFormat format, ColorRef fill)
    : surfaceWidth(NonNegative(width)), surfaceHeight(NonNegative(height)), format(format)
{
    // Negative sizes were already clamped to 0, so such a surface gets an empty store.
    const auto rows = static_cast<std::size_t>(surfaceHeight);
    if (format == PixelFormat::Monochrome)
        monoBits.assign(MonoStride(surfaceWidth) * rows, 0);
    else
        colourPixels.assign(static_cast<std::size_t>(surfaceWidth) * rows, 0);
    Fill(fill);
}

bool Surface::Contains(int x, int y) const
{
    return x >= 0 && y >= 0 && x < surfaceWidth && y < surfaceHeight;
}

bool Surface::IsCloserToWhite(ColorRef colour)
{
    const int sum = static_cast<int>(colour & 0xFF) + static_cast<int>((colour >> 8) & 0xFF)
                  + static_cast<int>((colour >> 16) & 0xFF);
    // Compares the mean channel with 127.5 without dividing: grey 128,128,128 sums to 384, and 768
    // > 765 gives white; grey 127 gives 762, black.
    return sum * 2 > 3 * 255;
}

std::size_t Surface::Index(int x, int y) const
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(surfaceWidth) + static_cast<std::size_t>(x);
}

bool Surface::Bit(int x, int y) const
{
    if (!IsMonochrome() || !Contains(x, y))
        return false;
    const auto byte = monoBits[static_cast<std::size_t>(y) * MonoStride(surfaceWidth) + static_cast<std::size_t>(x / 8)];
    // Bit 7 of each byte is its leftmost pixel: x = 10 reads bit 5 of the row's second byte.
    return (byte >> (7 - x % 8)) & 1;
}

void Surface::SetBit(int x, int y, bool on)
{
    if (!IsMonochrome() || !Contains(x, y))
        return;
    auto& byte = monoBits[static_cast<std::size_t>(y) * MonoStride(surfaceWidth) + static_cast<std::size_t>(x / 8)];
    const auto mask = static_cast<std::uint8_t>(0x80u >> (x % 8));
    byte = on ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

ColorRef Surface::Pixel(int x, int y) const
{
    if (!Contains(x, y))
        return kBlack;
    if (IsMonochrome())
        return Bit(x, y) ? kWhite : kBlack;
    return colourPixels[Index(x, y)] & kColourMask;
}

void Surface::SetPixel(int x, int y, ColorRef colour)
{
    if (!Contains(x, y))
        return;
    if (IsMonochrome())
        SetBit(x, y, IsCloserToWhite(colour));
    else
        colourPixels[Index(x, y)] = (colour & kColourMask) | kOpaqueByte;
}

void Surface::Fill(ColorRef colour)
{
    if (IsMonochrome())
        std::fill(monoBits.begin(), monoBits.end(), IsCloserToWhite(colour) ? 0xFF : 0x00);
    else
        std::fill(colourPixels.begin(), colourPixels.end(), (colour & kColourMask) | kOpaqueByte);
}

const std::uint32_t* Surface::Bits() const
{
    return IsMonochrome() ? nullptr : colourPixels.data();
}

std::uint32_t* Surface::Bits()
{
    return IsMonochrome() ? nullptr : colourPixels.data();
}

} // namespace gdi

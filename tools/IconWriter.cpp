/*
 * Builds a one-image .ico or .cur file in memory from an indexed picture. Write checks the bit
 * depth and palette size, writes the 6-byte directory header and its 16-byte entry, then has
 * BmpWriter add the info header, palette and colour rows, and finally appends the transparency
 * mask through PutMaskRows. The mask has to follow the colour rows, which is why the info header
 * is given twice the picture's height.
 */
#include "tools/IconWriter.h"

#include "tools/ArtError.h"
#include "tools/BmpWriter.h"

namespace {

// A header and exactly one entry, so the image always starts 22 bytes in, and this is the offset
// the entry records.
constexpr std::uint32_t directorySize = 6 + 16;

// The directory entry stores 256 as 0.
unsigned ByteDimension(int value) { return static_cast<unsigned>(value) & 0xFFu; }

} // namespace

void IconWriter::PutMaskRows(Bytes& out, const IndexedImage& image)
{
    // Each mask row is padded to the same stride BmpWriter uses for 1-bit rows and written bottom
    // row first, matching the colour rows. A set bit hides the pixel, most significant bit first:
    // x = 10 sets 0x20 in byte 1.
    const int stride = BmpWriter::RowStride(image.width, 1);
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(stride), 0);
        for (int x = 0; x < image.width; ++x)
            if (image.TransparentAt(x, y))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}

Bytes IconWriter::Write(const IndexedImage& image, IconKind kind, int bitsPerPixel, HotSpot hotSpot)
{
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)
        throw ArtError("icons and cursors here are 1, 4 or 8 bits per pixel");
    if (image.palette.size() != (1u << bitsPerPixel))
        throw ArtError("an icon's palette has exactly " + std::to_string(1u << bitsPerPixel) + " entries at "
                       + std::to_string(bitsPerPixel) + " bits per pixel");
    const auto xorSize = static_cast<std::uint32_t>(BmpWriter::RowStride(image.width, bitsPerPixel) * image.height);
    const auto andSize = static_cast<std::uint32_t>(BmpWriter::RowStride(image.width, 1) * image.height);
    const auto paletteSize = static_cast<std::uint32_t>(image.palette.size() * 4);
    const std::uint32_t resourceSize = 40 + paletteSize + xorSize + andSize;
    const bool cursor = kind == IconKind::Cursor;

    Bytes out;
    PutU16(out, 0);
    PutU16(out, static_cast<unsigned>(kind));
    PutU16(out, 1);
    PutU8(out, ByteDimension(image.width));
    PutU8(out, ByteDimension(image.height));
    // The colour count is 2 at 1 bit and 16 at 4 bits; at 8 bits it is 0, which the format uses
    // for 256 or more colours.
    PutU8(out, bitsPerPixel >= 8 ? 0 : 1u << bitsPerPixel);
    PutU8(out, 0);
    // For icons these two fields hold the plane count (1) and the bits per pixel; for cursors they
    // hold the hot spot.
    PutU16(out, cursor ? static_cast<unsigned>(hotSpot.x) : 1);
    PutU16(out, cursor ? static_cast<unsigned>(hotSpot.y) : static_cast<unsigned>(bitsPerPixel));
    PutU32(out, resourceSize);
    PutU32(out, directorySize);

    // The height is doubled because the image data holds the XOR rows and then the AND mask, and
    // the size given covers both.
    BmpWriter::PutInfoHeader(out, image.width, image.height * 2, bitsPerPixel, xorSize + andSize,
                             static_cast<std::uint32_t>(image.palette.size()));
    BmpWriter::PutPalette(out, image);
    BmpWriter::PutIndexedRows(out, image, bitsPerPixel);
    PutMaskRows(out, image);
    return out;
}

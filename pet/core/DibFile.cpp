/*
 * Turns uncompressed bitmap and icon bytes into top-row-first 0xAARRGGBB images. ReadBitmap and
 * ReadIcon check their own file header, locate the 40-byte info header and hand it to ReadDib,
 * which checks the layout against the file size, builds a colour table and unpacks the bottom-up
 * rows. ReadIcon then applies the mask stored after the colour rows. Any failed check gives an
 * empty Image.
 */
#include "pet/core/DibFile.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace DibFile {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
// An icon directory's 6-byte header plus its first 16-byte entry; only that first image is read.
constexpr int kIconDirectorySize = 6 + 16;

// Files of the art are small; a larger one is no file of ours.
int Size(std::span<const std::uint8_t> data)
{
    return data.size() > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(data.size());
}

using Bytes = std::span<const std::uint8_t>;

std::uint32_t Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return 0xFF000000u | static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
}

std::uint32_t U16(Bytes data, int at)
{
    const auto index = static_cast<std::size_t>(at);
    return data[index] | static_cast<std::uint32_t>(data[index + 1]) << 8;
}

std::uint32_t U32(Bytes data, int at)
{
    return U16(data, at) | U16(data, at + 2) << 16;
}

int RowStride(int width, int bitsPerPixel)
{
    // Rows are padded to 4 bytes: width 5 at 4 bits is 20 bits, and (20 + 31) / 32 * 4 gives 4
    // bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// One packed pixel of a row: its palette index (1, 4 or 8 bits a pixel).
std::uint32_t IndexAt(const std::uint8_t* row, int x, int bitsPerPixel)
{
    if (bitsPerPixel == 8)
        return row[x];
    const int perByte = 8 / bitsPerPixel;
    // The leftmost pixel sits in the high bits: at 4 bits, x = 3 gives perByte 2 and shift 8 - 4 *
    // 2 = 0, the low nibble of byte 1.
    const int shift = 8 - bitsPerPixel * (x % perByte + 1);
    return (row[x / perByte] >> shift) & ((1u << bitsPerPixel) - 1);
}

// Every index a row can hold, each as its colour: an index past the palette's end takes its last
// colour. Looked up once per picture rather than once per pixel.
std::array<std::uint32_t, 256> Colours(const std::uint8_t* palette, std::uint32_t paletteSize)
{
    std::array<std::uint32_t, 256> colours{};
    for (std::uint32_t index = 0; index < colours.size(); ++index) {
        // ReadDib only calls this with paletteSize from 1 to 256, so paletteSize - 1 cannot wrap;
        // entries are stored blue, green, red, reserved.
        const std::uint8_t* entry = palette + std::min(index, paletteSize - 1) * 4;
        colours[index] = Rgb(entry[2], entry[1], entry[0]);
    }
    return colours;
}

// The bitmap whose 40-byte info header starts at `info`; `rows` is the number of colour rows
// (an icon's header counts its mask rows too). Null when the layout is not one the art uses.
Image ReadDib(Bytes data, int info, int pixels, int rows)
{
    const int width = static_cast<int>(U32(data, info + 4));
    const int bitsPerPixel = static_cast<int>(U16(data, info + 14));
    // Requires the 40-byte header, one plane and no compression; width and rows capped at 4096
    // keep row offsets computed in int below its limit.
    const bool supported = U32(data, info) == kInfoHeaderSize && U16(data, info + 12) == 1
                        && U32(data, info + 16) == 0 && width > 0 && width <= 4096 && rows > 0 && rows <= 4096
                        && (bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24);
    if (!supported)
        return {};
    const int paletteAt = info + kInfoHeaderSize;
    // A colour count of 0 in the header means the full palette, e.g. 16 entries at 4 bits.
    std::uint32_t paletteSize = bitsPerPixel == 24 ? 0 : U32(data, info + 32);
    if (bitsPerPixel != 24 && paletteSize == 0)
        paletteSize = 1u << bitsPerPixel;
    // A negative `pixels` means the colour rows follow the palette directly, as in an icon; a
    // bitmap passes its file header's pixel offset.
    if (pixels < 0)
        pixels = paletteAt + static_cast<int>(paletteSize) * 4;
    const int stride = RowStride(width, bitsPerPixel);
    // Rows and palette must both lie inside the file, summed in int64 so large header values
    // cannot overflow; an offset before the palette is refused.
    if (paletteSize > 256 || pixels < paletteAt || static_cast<std::int64_t>(pixels) + std::int64_t{stride} * rows > Size(data)
        || static_cast<std::int64_t>(paletteAt) + std::int64_t{paletteSize} * 4 > Size(data))
        return {};
    Image image{width, rows, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows))};
    const std::uint8_t* bytes = data.data();
    const std::array<std::uint32_t, 256> colours = bitsPerPixel == 24 ? std::array<std::uint32_t, 256>{} : Colours(bytes + paletteAt, paletteSize);
    for (int y = 0; y < rows; ++y) {
        // With 10 rows, output row 0 reads the stored row at pixels + 9 * stride.
        const std::uint8_t* row = bytes + pixels + (rows - 1 - y) * stride; // stored bottom-up
        std::uint32_t* out = image.Row(y);
        if (bitsPerPixel == 24) {
            for (int x = 0; x < width; ++x)
                out[x] = Rgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
        } else {
            for (int x = 0; x < width; ++x)
                out[x] = colours[IndexAt(row, x, bitsPerPixel)];
        }
    }
    return image;
}

} // namespace

Image ReadBitmap(std::span<const std::uint8_t> file)
{
    if (Size(file) < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return {};
    const int height = static_cast<int>(U32(file, kFileHeaderSize + 8));
    return ReadDib(file, kFileHeaderSize, static_cast<int>(U32(file, 10)), height);
}

Image ReadIcon(std::span<const std::uint8_t> file)
{
    // The reserved field must be 0 and at least one image listed; the type field is not checked,
    // so icons and cursors read alike.
    if (Size(file) < kIconDirectorySize + kInfoHeaderSize || U16(file, 0) != 0 || U16(file, 4) < 1)
        return {};
    const int info = static_cast<int>(U32(file, 6 + 12));
    if (info < kIconDirectorySize || info > Size(file) - kInfoHeaderSize)
        return {};
    // An icon's header height counts colour rows and mask rows together, so a 32x32 icon stores 64
    // and half is the colour image.
    const int rows = static_cast<int>(U32(file, info + 8)) / 2;
    Image image = ReadDib(file, info, -1, rows);
    if (image.IsNull())
        return {};
    const int bitsPerPixel = static_cast<int>(U16(file, info + 14));
    std::uint32_t paletteSize = U32(file, info + 32);
    if (paletteSize == 0)
        paletteSize = 1u << bitsPerPixel;
    // The mask follows palette and colour rows: 32x32 at 4 bits with 16 colours starts at info +
    // 40 + 64 + 16 * 32 = info + 616.
    const int maskAt = info + kInfoHeaderSize + static_cast<int>(paletteSize) * 4
                     + RowStride(image.width, bitsPerPixel) * rows;
    const int maskStride = RowStride(image.width, 1);
    if (static_cast<std::int64_t>(maskAt) + std::int64_t{maskStride} * rows > Size(file))
        return {};
    const std::uint8_t* bytes = file.data();
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* mask = bytes + maskAt + (rows - 1 - y) * maskStride;
        std::uint32_t* out = image.Row(y);
        for (int x = 0; x < image.width; ++x) {
            if (IndexAt(mask, x, 1) != 0)
                out[x] = 0;
        }
    }
    return image;
}

} // namespace DibFile

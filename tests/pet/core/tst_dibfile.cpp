/*
 * Checks how DibFile reads Windows bitmap and icon files into an Image of 32-bit ARGB pixels, top
 * row first. Put writes little-endian integers, and PutInfo writes the 40-byte info header with an
 * 8-bit palette. Bitmap wraps that in a 14-byte file header with a 2 × 2 picture, while the icon
 * case builds its directory entry by hand. The cases cover pixel order and opaque alpha, refusal
 * of an overlong palette and of short or foreign files, and transparency from an icon's mask.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/DibFile.h"

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low `size` bytes of value, least significant first.
void Put(Bytes& out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The 40-byte header and palette of an 8-bit picture, `height` rows tall as its header counts them.
void PutInfo(Bytes& out, int width, int height, const std::vector<std::uint32_t>& palette)
{
    // In order: header size, width, height, one plane, 8 bits per pixel, no compression, image
    // size, two resolutions, colours used, colours important.
    Put(out, 40, 4);
    Put(out, static_cast<std::uint32_t>(width), 4);
    Put(out, static_cast<std::uint32_t>(height), 4);
    Put(out, 1, 2);
    Put(out, 8, 2);
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, static_cast<std::uint32_t>(palette.size()), 4);
    Put(out, 0, 4);
    for (std::uint32_t rgb : palette)
        Put(out, rgb, 4); // blue, green, red, 0: the byte order of 0x00RRGGBB written low first
}

// A 2 x 2 bitmap: the top row indices 0 1, the bottom row 1 0 (rows are stored bottom-up).
Bytes Bitmap(const std::vector<std::uint32_t>& palette)
{
    Bytes info;
    PutInfo(info, 2, 2, palette);
    Bytes file{'B', 'M'};
    // Pixels begin after the 14-byte file header and the info block: 14 + 40 + 4 per palette
    // entry, so 62 for two colours. The file size field adds the 8 pixel bytes.
    const std::uint32_t pixelsAt = 14 + static_cast<std::uint32_t>(info.size());
    Put(file, pixelsAt + 8, 4);
    Put(file, 0, 4);
    Put(file, pixelsAt, 4);
    file.insert(file.end(), info.begin(), info.end());
    // Each row of two 1-byte indices is padded to 4 bytes; the bottom row 1 0 comes first, then
    // the top row 0 1.
    for (std::uint8_t byte : {1, 0, 0, 0, 0, 1, 0, 0})
        file.push_back(byte);
    return file;
}

} // namespace

int main()
{
    CoreCheck::Case("a paletted bitmap reads top row first, every pixel opaque", [] {
        const DibFile::Image image = DibFile::ReadBitmap(Bitmap({0x00FF0000, 0x000000FF}));
        CHECK(image.width == 2 && image.height == 2);
        // Index 0 is 0x00FF0000 and index 1 is 0x000000FF. Each gains alpha FF, so the top row 0 1
        // reads 0xFFFF0000, 0xFF0000FF.
        CHECK(image.pixels == (std::vector<std::uint32_t>{0xFFFF0000, 0xFF0000FF, 0xFF0000FF, 0xFFFF0000}));
    });

    CoreCheck::Case("a palette that runs past the end of the file is refused", [] {
        Bytes file = Bitmap({0x00FF0000, 0x000000FF});
        // Offset 14 + 32 is the colours-used field. Its 200 entries would need 800 palette bytes,
        // which the file does not have.
        file[14 + 32] = 200; // the header claims 200 colours
        CHECK(DibFile::ReadBitmap(file).IsNull());
    });

    CoreCheck::Case("a file of another kind, or cut short, gives no image", [] {
        const Bytes whole = Bitmap({0, 0x00FFFFFF});
        CHECK(DibFile::ReadBitmap(Bytes{}).IsNull());
        // Dropping the last 3 bytes leaves the top pixel row short.
        CHECK(DibFile::ReadBitmap(Bytes(whole.begin(), whole.end() - 3)).IsNull());
        Bytes notBitmap = whole;
        notBitmap[0] = 'X';
        CHECK(DibFile::ReadBitmap(notBitmap).IsNull());
    });

    CoreCheck::Case("an icon is transparent where its mask is set", [] {
        Bytes file;
        // Icon directory: reserved 0, type 1, one image. A 16-byte entry follows with width,
        // height, colour count, reserved, planes, bit count, byte size and offset, so the image
        // starts at 6 + 16.
        Put(file, 0, 2);
        Put(file, 1, 2);
        Put(file, 1, 2);
        const std::uint32_t infoAt = 6 + 16;
        Bytes info;
        // An icon's header height counts colour rows and mask rows together, so 4 here describes a
        // 2 × 2 icon.
        PutInfo(info, 2, 4, {0x00112233, 0x00445566}); // colour and mask rows together
        for (std::uint8_t byte : {1, 0, 0, 0, 0, 1, 0, 0}) // colours, bottom-up
            info.push_back(byte);
        // The 1-bit mask rows are each padded to 4 bytes. 0x40 sets the bottom row's second pixel
        // and 0x80 the top row's first, and those two pixels come out as 0.
        for (std::uint8_t byte : {0x40, 0, 0, 0, 0x80, 0, 0, 0}) // mask: bottom right, top left
            info.push_back(byte);
        for (std::uint32_t value : {2u, 2u, 0u, 0u})
            Put(file, value, 1);
        Put(file, 1, 2);
        Put(file, 8, 2);
        Put(file, static_cast<std::uint32_t>(info.size()), 4);
        Put(file, infoAt, 4);
        file.insert(file.end(), info.begin(), info.end());
        const DibFile::Image icon = DibFile::ReadIcon(file);
        CHECK(icon.pixels == (std::vector<std::uint32_t>{0, 0xFF445566, 0xFF445566, 0}));
    });
    return CoreCheck::Finish();
}

/*
 * Builds Windows bitmap files in memory. Each writer validates its input, works out the row
 * stride, image size and pixel offset, then appends the file header, the info header, the palette
 * for indexed images, and the rows. The header, palette and row helpers are public because an icon
 * image is made of the same pieces.
 */
#include "tools/BmpWriter.h"

#include "tools/ArtColour.h"
#include "tools/ArtError.h"

namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
// 96 dots per inch over 0.0254 metres per inch is about 3779.5, rounded to 3780.
constexpr std::uint32_t pixelsPerMetreAt96Dpi = 3780;

} // namespace

void BmpWriter::PutFileHeader(Bytes& out, std::uint32_t fileSize, std::uint32_t pixelOffset)
{
    PutTag(out, "BM");
    PutU32(out, fileSize);
    // Two reserved 16-bit fields, both zero.
    PutU32(out, 0);
    PutU32(out, pixelOffset);
}

void BmpWriter::PutInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t imageSize,
                              std::uint32_t coloursUsed)
{
    PutU32(out, infoHeaderSize);
    PutU32(out, static_cast<std::uint32_t>(width));
    // A positive height tells readers the rows run bottom-up, as the row writers emit them.
    PutU32(out, static_cast<std::uint32_t>(height));
    PutU16(out, 1);
    PutU16(out, static_cast<unsigned>(bitsPerPixel));
    PutU32(out, 0); // BI_RGB
    PutU32(out, imageSize);
    PutU32(out, pixelsPerMetreAt96Dpi);
    PutU32(out, pixelsPerMetreAt96Dpi);
    PutU32(out, coloursUsed);
    // Important colours: 0 counts every colour as important.
    PutU32(out, 0);
}

void BmpWriter::PutPalette(Bytes& out, const IndexedImage& image)
{
    for (std::uint32_t colour : image.palette) {
        PutU8(out, ArtColour::Blue(colour));
        PutU8(out, ArtColour::Green(colour));
        PutU8(out, ArtColour::Red(colour));
        // Each entry is four bytes, blue, green, red and a zero byte, matching the four bytes per
        // colour WriteIndexed counts for the palette.
        PutU8(out, 0);
    }
}

void BmpWriter::PutIndexedRows(Bytes& out, const IndexedImage& image, int bitsPerPixel)
{
    const int stride = RowStride(image.width, bitsPerPixel);
    const int pixelsPerByte = 8 / bitsPerPixel;
    for (int y = image.height - 1; y >= 0; --y) {
        // Starting from zeros keeps the padding up to the stride zero and lets pixels be ORed in.
        Bytes row(static_cast<std::size_t>(stride), 0);
        for (int x = 0; x < image.width; ++x) {
            // Pixels fill each byte from the high bits down: at 4 bits even x gets shift 4 (the
            // high nibble) and odd x shift 0; at 8 bits the shift is always 0.
            const int shift = 8 - bitsPerPixel * (x % pixelsPerByte + 1);
            row[static_cast<std::size_t>(x / pixelsPerByte)] |= static_cast<std::uint8_t>(image.IndexAt(x, y) << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

Bytes BmpWriter::WriteIndexed(const IndexedImage& image, int bitsPerPixel)
{
    if (bitsPerPixel != 4 && bitsPerPixel != 8)
        throw ArtError("indexed bitmaps are 4 or 8 bits per pixel");
    // For example 17 colours fail at 4 bits, whose limit is 16.
    if (image.palette.size() > (1u << bitsPerPixel))
        throw ArtError(std::to_string(image.palette.size()) + " palette entries do not fit in "
                       + std::to_string(bitsPerPixel) + " bits per pixel");
    const auto paletteSize = static_cast<std::uint32_t>(image.palette.size() * 4);
    const auto imageSize = static_cast<std::uint32_t>(RowStride(image.width, bitsPerPixel) * image.height);
    // With 16 colours the pixels start at 14 + 40 + 64 = 118 bytes.
    const std::uint32_t pixelOffset = fileHeaderSize + infoHeaderSize + paletteSize;

    Bytes out;
    PutFileHeader(out, pixelOffset + imageSize, pixelOffset);
    PutInfoHeader(out, image.width, image.height, bitsPerPixel, imageSize,
                  static_cast<std::uint32_t>(image.palette.size()));
    PutPalette(out, image);
    PutIndexedRows(out, image, bitsPerPixel);
    return out;
}

Bytes BmpWriter::WriteTrueColour(const ArtImage& image, const std::string& name)
{
    // Runs first, so a source that uses None fails before any bytes are built.
    RequireOpaque(image, name);
    // Width 5 gives 15 bytes of pixels per row, padded to a stride of 16.
    const int stride = RowStride(image.width, 24);
    const auto imageSize = static_cast<std::uint32_t>(stride * image.height);
    const std::uint32_t pixelOffset = fileHeaderSize + infoHeaderSize;

    Bytes out;
    PutFileHeader(out, pixelOffset + imageSize, pixelOffset);
    PutInfoHeader(out, image.width, image.height, 24, imageSize, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            PutU8(out, ArtColour::Blue(pixel));
            PutU8(out, ArtColour::Green(pixel));
            PutU8(out, ArtColour::Red(pixel));
        }
        for (int pad = image.width * 3; pad < stride; ++pad)
            PutU8(out, 0);
    }
    return out;
}

void BmpWriter::RequireOpaque(const ArtImage& image, const std::string& name)
{
    // Scans row by row, so the error names the first transparent pixel in reading order.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!ArtColour::IsOpaque(image.at(x, y)))
                throw ArtError(name + ": transparent pixel at (" + std::to_string(x) + "," + std::to_string(y)
                               + "), but a bitmap has no mask");
}

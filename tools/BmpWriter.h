#pragma once

#include "tools/ArtImage.h"
#include "tools/Bytes.h"
#include "tools/IndexedImage.h"

#include <string>

// Windows bitmap files: 14-byte file header, 40-byte info header, uncompressed, rows bottom-up,
// each row padded to four bytes.
class BmpWriter {
public:
    // 4 or 8 bits per pixel; the palette is written with exactly as many entries as it has, and
    // biClrUsed says so.
    static Bytes WriteIndexed(const IndexedImage& image, int bitsPerPixel);
    // 24 bits per pixel, no palette. Fails on transparent pixels: a plain bitmap has no mask.
    static Bytes WriteTrueColour(const ArtImage& image, const std::string& name);

    // A plain bitmap has no mask, so its source must not use None.
    static void RequireOpaque(const ArtImage& image, const std::string& name);

    // Shared with the icon writer, whose images are the same rows without the file header.
    static void PutInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, std::uint32_t imageSize,
                              std::uint32_t coloursUsed);
    static void PutPalette(Bytes& out, const IndexedImage& image);
    static void PutIndexedRows(Bytes& out, const IndexedImage& image, int bitsPerPixel);
    static int RowStride(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }

private:
    static void PutFileHeader(Bytes& out, std::uint32_t fileSize, std::uint32_t pixelOffset);
};

#include "core/DibFile.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace DibFile {
namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kIconDirectorySize = 6 + 16;

std::uint32_t U16(const QByteArray& data, int at)
{
    return static_cast<std::uint8_t>(data[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(data[at + 1])) << 8;
}

std::uint32_t U32(const QByteArray& data, int at)
{
    return U16(data, at) | U16(data, at + 2) << 16;
}

int RowStride(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// One packed pixel of a row: its palette index (1, 4 or 8 bits a pixel).
std::uint32_t IndexAt(const uchar* row, int x, int bitsPerPixel)
{
    if (bitsPerPixel == 8)
        return row[x];
    const int perByte = 8 / bitsPerPixel;
    const int shift = 8 - bitsPerPixel * (x % perByte + 1);
    return (row[x / perByte] >> shift) & ((1u << bitsPerPixel) - 1);
}

// Every index a row can hold, each as its colour: an index past the palette's end takes its last
// colour. Looked up once per picture rather than once per pixel.
std::array<QRgb, 256> Colours(const uchar* palette, std::uint32_t paletteSize)
{
    std::array<QRgb, 256> colours{};
    for (std::uint32_t index = 0; index < colours.size(); ++index) {
        const uchar* entry = palette + std::min(index, paletteSize - 1) * 4;
        colours[index] = qRgb(entry[2], entry[1], entry[0]);
    }
    return colours;
}

// The bitmap whose 40-byte info header starts at `info`; `rows` is the number of colour rows
// (an icon's header counts its mask rows too). Null when the layout is not one the art uses.
QImage ReadDib(const QByteArray& data, int info, int pixels, int rows)
{
    const int width = static_cast<int>(U32(data, info + 4));
    const int bitsPerPixel = static_cast<int>(U16(data, info + 14));
    const bool supported = U32(data, info) == kInfoHeaderSize && U16(data, info + 12) == 1
                        && U32(data, info + 16) == 0 && width > 0 && width <= 4096 && rows > 0 && rows <= 4096
                        && (bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 24);
    if (!supported)
        return {};
    const int paletteAt = info + kInfoHeaderSize;
    std::uint32_t paletteSize = bitsPerPixel == 24 ? 0 : U32(data, info + 32);
    if (bitsPerPixel != 24 && paletteSize == 0)
        paletteSize = 1u << bitsPerPixel;
    if (pixels < 0)
        pixels = paletteAt + static_cast<int>(paletteSize) * 4;
    const int stride = RowStride(width, bitsPerPixel);
    if (paletteSize > 256 || pixels < paletteAt || static_cast<qint64>(pixels) + qint64(stride) * rows > data.size()
        || static_cast<qint64>(paletteAt) + qint64(paletteSize) * 4 > data.size())
        return {};
    QImage image(width, rows, QImage::Format_RGB32);
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const std::array<QRgb, 256> colours = bitsPerPixel == 24 ? std::array<QRgb, 256>{} : Colours(bytes + paletteAt, paletteSize);
    for (int y = 0; y < rows; ++y) {
        const uchar* row = bytes + pixels + (rows - 1 - y) * stride; // stored bottom-up
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (bitsPerPixel == 24) {
            for (int x = 0; x < width; ++x)
                out[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
        } else {
            for (int x = 0; x < width; ++x)
                out[x] = colours[IndexAt(row, x, bitsPerPixel)];
        }
    }
    return image;
}

} // namespace

QImage ReadBitmap(const QByteArray& file)
{
    if (file.size() < kFileHeaderSize + kInfoHeaderSize || !file.startsWith("BM"))
        return {};
    const int height = static_cast<int>(U32(file, kFileHeaderSize + 8));
    return ReadDib(file, kFileHeaderSize, static_cast<int>(U32(file, 10)), height);
}

QImage ReadIcon(const QByteArray& file)
{
    if (file.size() < kIconDirectorySize + kInfoHeaderSize || U16(file, 0) != 0 || U16(file, 4) < 1)
        return {};
    const int info = static_cast<int>(U32(file, 6 + 12));
    if (info < kIconDirectorySize || info > file.size() - kInfoHeaderSize)
        return {};
    const int rows = static_cast<int>(U32(file, info + 8)) / 2;
    QImage colours = ReadDib(file, info, -1, rows);
    if (colours.isNull())
        return {};
    const int bitsPerPixel = static_cast<int>(U16(file, info + 14));
    std::uint32_t paletteSize = U32(file, info + 32);
    if (paletteSize == 0)
        paletteSize = 1u << bitsPerPixel;
    const int maskAt = info + kInfoHeaderSize + static_cast<int>(paletteSize) * 4
                     + RowStride(colours.width(), bitsPerPixel) * rows;
    const int maskStride = RowStride(colours.width(), 1);
    if (static_cast<qint64>(maskAt) + qint64(maskStride) * rows > file.size())
        return {};
    QImage image = colours.convertToFormat(QImage::Format_ARGB32);
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    for (int y = 0; y < rows; ++y) {
        const uchar* mask = bytes + maskAt + (rows - 1 - y) * maskStride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (IndexAt(mask, x, 1) != 0)
                out[x] = 0;
        }
    }
    return image;
}

} // namespace DibFile

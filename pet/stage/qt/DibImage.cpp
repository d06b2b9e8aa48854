/*
 * Turns the shared reader's output into Qt images, copying one scan line at a time. A failed or
 * foreign file gives a null QImage.
 */
#include "pet/stage/qt/DibImage.h"

#include "pet/core/DibFile.h"

#include <cstring>

namespace DibImage {
namespace {

std::span<const std::uint8_t> Bytes(const QByteArray& file)
{
    return {reinterpret_cast<const std::uint8_t*>(file.constData()), static_cast<std::size_t>(file.size())};
}

QImage ToQImage(const DibFile::Image& read, QImage::Format format)
{
    // A failed read returns a null QImage, which callers detect with isNull.
    if (read.IsNull())
        return {};
    QImage image(read.width, read.height, format);
    // Four bytes per pixel, so a row of width 10 is 40 bytes.
    const auto rowBytes = static_cast<std::size_t>(read.width) * sizeof(std::uint32_t);
    for (int y = 0; y < read.height; ++y)
        std::memcpy(image.scanLine(y), read.Row(y), rowBytes);
    return image;
}

} // namespace

QImage ReadBitmap(const QByteArray& file)
{
    return ToQImage(DibFile::ReadBitmap(Bytes(file)), QImage::Format_RGB32);
}

QImage ReadIcon(const QByteArray& file)
{
    return ToQImage(DibFile::ReadIcon(Bytes(file)), QImage::Format_ARGB32);
}

} // namespace DibImage

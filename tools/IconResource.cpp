/*
 * Splits a one-image icon file into the two resources a Windows program carries: the group, copied
 * from the file's header and entry with the chosen image number in place of the offset, and the
 * image bytes themselves. Split checks the header and the image's bounds before it copies
 * anything.
 */
#include "tools/IconResource.h"

#include "tools/ArtError.h"

namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;

// Reads little-endian; the caller must already know that at + 1 (or at + 3 for U32) lies inside
// the buffer.
unsigned U16(const Bytes& bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

std::uint32_t U32(const Bytes& bytes, std::size_t at)
{
    return U16(bytes, at) | (static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16);
}

} // namespace

IconResource::Parts IconResource::Split(const Bytes& iconFile, std::uint16_t imageId)
{
    if (iconFile.size() < kHeaderSize + kEntrySize || U16(iconFile, 0) != 0 || U16(iconFile, 2) != 1
        || U16(iconFile, 4) != 1)
        throw ArtError("not an icon file with one image");
    const std::size_t entry = kHeaderSize;
    const std::uint32_t imageSize = U32(iconFile, entry + 8);
    const std::uint32_t imageOffset = U32(iconFile, entry + 12);
    // Written as a subtraction so that offset plus size cannot wrap: offset 100 with size
    // 0xFFFFFFF0 in a 200-byte file fails the second test. The first test guarantees that the
    // subtraction itself cannot go below zero.
    if (imageOffset > iconFile.size() || imageSize > iconFile.size() - imageOffset)
        throw ArtError("the icon's image lies outside the file");

    Parts parts;
    // The group repeats the header and the entry, with the image's number where the file has
    // its offset (a 14-byte entry instead of 16).
    parts.group.assign(iconFile.begin(), iconFile.begin() + kHeaderSize + 12);
    PutU16(parts.group, imageId);
    parts.image.assign(iconFile.begin() + imageOffset, iconFile.begin() + imageOffset + imageSize);
    return parts;
}

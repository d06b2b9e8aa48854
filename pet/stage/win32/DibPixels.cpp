/*
 * Expands the part of `area` that lies on the surface into bitmap words. Each pixel is repeated
 * `scale` times across and each row `scale` times down, with red and blue swapped.
 */
#include "pet/stage/win32/DibPixels.h"

#include "pet/stage/win32/Rects.h"

#include "pet/gdi/Surface.h"

#include <algorithm>

namespace DibPixels {

std::vector<std::uint32_t> Scaled(const gdi::Surface& picture, const gdi::Rect& area, int scale)
{
    const gdi::Rect part = Rects::Intersected(area, Rects::At(0, 0, picture.width(), picture.height()));
    // This returns an empty vector when the area misses the surface, the scale is below 1, or the
    // surface has no pixels.
    if (Rects::IsEmpty(part) || scale < 1 || picture.Bits() == nullptr)
        return {};
    const int width = part.right - part.left;
    const int height = part.bottom - part.top;
    const auto rowWords = static_cast<std::size_t>(width) * static_cast<std::size_t>(scale);
    std::vector<std::uint32_t> words(rowWords * static_cast<std::size_t>(height) * static_cast<std::size_t>(scale));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* source = picture.Bits() + static_cast<std::ptrdiff_t>(part.top + y) * picture.width() + part.left;
        // Source row y starts output row y*scale. For example, with a part 3 wide at scale 2,
        // rowWords is 6 and source row 1 starts at word 12.
        std::uint32_t* row = words.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(scale) * rowWords;
        for (int x = 0; x < width; ++x) {
            // kColourMask strips the surface's extra byte before the swap, so it never reaches the
            // bitmap.
            const std::uint32_t word = FromColorRef(source[x] & gdi::Surface::kColourMask);
            for (int repeat = 0; repeat < scale; ++repeat)
                row[static_cast<std::size_t>(x * scale + repeat)] = word;
        }
        // Only the first of the scale rows is built pixel by pixel; the other scale-1 rows are
        // block copies of it.
        for (int repeat = 1; repeat < scale; ++repeat)
            std::copy(row, row + rowWords, row + static_cast<std::size_t>(repeat) * rowWords);
    }
    return words;
}

} // namespace DibPixels

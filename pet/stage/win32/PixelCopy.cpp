/*
 * Copies a block of 32-bit words row by row from one surface to another, after trimming the block
 * to fit both.
 */
#include "pet/stage/win32/PixelCopy.h"

#include "pet/gdi/Surface.h"

#include <algorithm>
#include <cstring>

namespace PixelCopy {

void Copy(const gdi::Surface& from, int fromX, int fromY, gdi::Surface& to, int toX, int toY, int width, int height)
{
    // Trim the block to both surfaces, moving both corners alike.
    const int left = std::max({0, -fromX, -toX});
    const int top = std::max({0, -fromY, -toY});
    const int right = std::min({width, from.width() - fromX, to.width() - toX});
    const int bottom = std::min({height, from.height() - fromY, to.height() - toY});
    if (right <= left || bottom <= top || from.Bits() == nullptr || to.Bits() == nullptr)
        return;
    const auto bytes = static_cast<std::size_t>(right - left) * 4;
    for (int row = top; row < bottom; ++row) {
        // Rows are addressed with the surface's width as the stride, so each surface's rows must
        // be exactly width words apart.
        const std::uint32_t* source = from.Bits() + static_cast<std::ptrdiff_t>(fromY + row) * from.width() + fromX + left;
        std::uint32_t* destination = to.Bits() + static_cast<std::ptrdiff_t>(toY + row) * to.width() + toX + left;
        std::memcpy(destination, source, bytes);
    }
}

} // namespace PixelCopy

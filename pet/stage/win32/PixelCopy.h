#pragma once

namespace gdi {
class Surface;
}

// Plain copies between colour surfaces: the stage is composed by copying opaque pixels, exactly.
namespace PixelCopy {

// Copies a width x height block from (fromX, fromY) of `from` to (toX, toY) of `to`; whatever
// falls outside either surface is left out.
void Copy(const gdi::Surface& from, int fromX, int fromY, gdi::Surface& to, int toX, int toY, int width, int height);

} // namespace PixelCopy

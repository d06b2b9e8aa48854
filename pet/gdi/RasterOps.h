#pragma once

#include "pet/gdi/GdiTypes.h"

#include <cstdint>

namespace gdi {

// Combines a source and destination value under a raster op, keeping only the bits in mask
// (0x00FFFFFF for colour pixels, 1 for monochrome ones).
std::uint32_t ApplyRasterOp(RasterOp rop, std::uint32_t source, std::uint32_t destination, std::uint32_t mask);

bool IsKnownRasterOp(RasterOp rop);

} // namespace gdi

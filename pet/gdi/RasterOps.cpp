/*
 * Works out one pixel's new value under each of the four raster ops, keeping only the bits in the
 * mask, and tells these ops apart from any other value.
 */
#include "pet/gdi/RasterOps.h"

namespace gdi {

std::uint32_t ApplyRasterOp(RasterOp rop, std::uint32_t source, std::uint32_t destination, std::uint32_t mask)
{
    switch (rop) {
    case RasterOp::SrcCopy:
        return source & mask;
    case RasterOp::SrcAnd:
        return source & destination & mask;
    case RasterOp::SrcInvert:
        return (source ^ destination) & mask;
    case RasterOp::NotSrcCopy:
        return ~source & mask;
    }
    // Any other op value leaves the destination as it was, masked.
    return destination & mask;
}

bool IsKnownRasterOp(RasterOp rop)
{
    switch (rop) {
    case RasterOp::SrcCopy:
    case RasterOp::SrcAnd:
    case RasterOp::SrcInvert:
    case RasterOp::NotSrcCopy:
        return true;
    }
    return false;
}

} // namespace gdi

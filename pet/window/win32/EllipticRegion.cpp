/*
 * Makes the ellipse region at 1x, reads its rectangles back with GetRegionData, multiplies each of
 * them and the bound by the scale, and builds a new region from them.
 */
#include "pet/window/win32/EllipticRegion.h"

#include <vector>

namespace EllipticRegion {

HRGN Create(int width, int height, int scale)
{
    HRGN region = CreateEllipticRgn(0, 0, width, height);
    if (region == nullptr || scale <= 1)
        return region;
    // The first call only asks for the size; a failed second read deletes the region and gives
    // null.
    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<unsigned char> bytes(size);
    auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
    if (size == 0 || GetRegionData(region, size, data) != size) {
        DeleteObject(region);
        return nullptr;
    }
    DeleteObject(region);
    auto* rects = reinterpret_cast<RECT*>(data->Buffer);
    for (DWORD i = 0; i < data->rdh.nCount; ++i) {
        // At scale 3, (3, 0)-(7, 1) becomes (9, 0)-(21, 3).
        rects[i] = RECT{rects[i].left * scale, rects[i].top * scale, rects[i].right * scale, rects[i].bottom * scale};
    }
    const RECT& bound = data->rdh.rcBound;
    data->rdh.rcBound = RECT{bound.left * scale, bound.top * scale, bound.right * scale, bound.bottom * scale};
    return ExtCreateRegion(nullptr, size, data);
}

} // namespace EllipticRegion

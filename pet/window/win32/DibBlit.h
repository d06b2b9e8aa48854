#pragma once

#include "pet/gdi/GdiTypes.h"

#include <windows.h>

namespace gdi {
class Surface;
}

// Shows part of a surface on a device context in one copy, every pixel `scale` device pixels
// across and down.
namespace DibBlit {

// Copies `area` of `picture` (surface pixels) to the device pixel (x, y) x `scale` + the area's
// own corner, as one SetDIBitsToDevice.
void Show(HDC dc, const gdi::Surface& picture, int x, int y, const gdi::Rect& area, int scale);

} // namespace DibBlit

#pragma once

#include "pet/gdi/Gdi.h"
#include "pet/gdi/GdiTypes.h"

#include <cstdint>

namespace Win32API {

using Rect = gdi::Rect;

// Copies sourceRect of source to (x, y) of destination, leaving the destination unchanged where
// the source pixel is keyColour. background supplies what lies under the target area and is the DC
// the scratch bitmaps are made compatible with; the pet passes its stage as both.
void MaskedBlit(gdi::Gdi& gdi, gdi::HDC destination, gdi::HDC background, gdi::HDC source,
                const Rect& sourceRect, std::int16_t x, std::int16_t y, gdi::ColorRef keyColour);

} // namespace Win32API

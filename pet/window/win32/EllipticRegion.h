#pragma once

#include <windows.h>

// The region a window of the pet is cut to: the ellipse in (0, 0)-(width, height), made with
// CreateEllipticRgn at the pet's own pixels and then grown by whole steps, so that at every scale
// the outline keeps the very steps it has at 1x (and the ones the Linux window shows).
namespace EllipticRegion {

// A new region the caller hands on to SetWindowRgn; null when it cannot be made.
HRGN Create(int width, int height, int scale);

} // namespace EllipticRegion

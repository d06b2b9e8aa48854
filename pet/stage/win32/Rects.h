/*
 * Inline helpers on rectangles whose right and bottom edges lie just outside. A rectangle with no
 * width or height counts as empty wherever its corners are. United ignores empty inputs, so a
 * dirty area can start empty and grow.
 */
#pragma once

#include "pet/gdi/GdiTypes.h"

#include <algorithm>

// Rectangle arithmetic on gdi::Rect (right and bottom just outside), as the window's dirty areas
// need it.
namespace Rects {

inline bool IsEmpty(const gdi::Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

inline gdi::Rect Intersected(const gdi::Rect& a, const gdi::Rect& b)
{
    const gdi::Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    // Any non-overlap becomes the default Rect, so callers never see inverted corners.
    return IsEmpty(r) ? gdi::Rect{} : r;
}

inline gdi::Rect United(const gdi::Rect& a, const gdi::Rect& b)
{
    if (IsEmpty(a))
        return b;
    if (IsEmpty(b))
        return a;
    // The result is the bounding box, so it can include pixels that are in neither input.
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

inline gdi::Rect At(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

inline gdi::Rect Moved(const gdi::Rect& r, int dx, int dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

} // namespace Rects

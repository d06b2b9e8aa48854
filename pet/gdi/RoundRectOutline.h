#pragma once

#include <vector>

namespace gdi {

struct OutlinePoint {
    int x = 0;
    int y = 0;
    bool operator==(const OutlinePoint&) const = default;
};

// The pixels a 1 px pen sets for a rounded rectangle: the box from (left, top) to
// (right-1, bottom-1), corners cut by the quarters of an ellipseWidth by ellipseHeight ellipse.
// Reversed edges are put in order; an ellipse larger than the box is shrunk to it. Only points
// inside the clipWidth by clipHeight area from (0, 0) are returned, and only they are worked out,
// so a box of any size costs no more than the area it crosses. Points may repeat.
std::vector<OutlinePoint> RoundRectOutline(int left, int top, int right, int bottom, int ellipseWidth,
                                           int ellipseHeight, int clipWidth, int clipHeight);

} // namespace gdi

#pragma once

// The pixel of a cursor that points, counted from its top-left corner.
struct HotSpot {
    int x = 0;
    int y = 0;
};

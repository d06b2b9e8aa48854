#pragma once

// Places and sizes in whole pixels, for layouts that every skin reads.
namespace LayoutGeometry {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Point TopLeft() const { return {x, y}; }
    constexpr Size Extent() const { return {width, height}; }
};

} // namespace LayoutGeometry

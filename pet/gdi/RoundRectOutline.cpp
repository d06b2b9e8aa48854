#include "pet/gdi/RoundRectOutline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace gdi {

namespace {

// Wide enough for any edge the caller can pass and for the distance between any two of them.
using Coord = std::int64_t;

struct Clip {
    Coord width = 0;
    Coord height = 0;
};

// The outline's outermost columns and rows.
struct Box {
    Coord left = 0;
    Coord top = 0;
    Coord lastX = 0;
    Coord lastY = 0;
};

// Offsets from `from` to `to`, both included; empty when `from` is greater.
struct Run {
    Coord from = 0;
    Coord to = -1;
};

// Offset of a point on the ellipse's edge from the box edge, measured along the other axis.
Coord EdgeOffset(Coord along, double centre, double radius, double otherCentre, double otherRadius)
{
    const double t = (static_cast<double>(along) - centre) / radius;
    const double reach = otherRadius * std::sqrt(std::max(0.0, 1.0 - t * t));
    return std::llround(otherCentre - reach);
}

// The offsets 0 to last for which the mirrored places start + offset or end - offset fall inside
// 0 to limit - 1: the only ones whose points can be seen.
std::array<Run, 2> VisibleOffsets(Coord start, Coord end, Coord last, Coord limit)
{
    return {Run{std::max<Coord>(0, -start), std::min(last, limit - 1 - start)},
            Run{std::max<Coord>(0, end - (limit - 1)), std::min(last, end)}};
}

void AddPoint(std::vector<OutlinePoint>& points, const Clip& clip, Coord x, Coord y)
{
    if (x >= 0 && y >= 0 && x < clip.width && y < clip.height)
        points.push_back({static_cast<int>(x), static_cast<int>(y)});
}

// A point of the top-left quarter, given as offsets from the box's corner, in all four corners.
void AddMirrored(std::vector<OutlinePoint>& points, const Clip& clip, const Box& box, Coord dx, Coord dy)
{
    AddPoint(points, clip, box.left + dx, box.top + dy);
    AddPoint(points, clip, box.lastX - dx, box.top + dy);
    AddPoint(points, clip, box.left + dx, box.lastY - dy);
    AddPoint(points, clip, box.lastX - dx, box.lastY - dy);
}

// The quarters of the outline of an ellipse filling a cornerWidth by cornerHeight box of pixels.
// Walking both axes keeps the arc free of gaps where it is steep.
void AddCorners(std::vector<OutlinePoint>& points, const Clip& clip, const Box& box, Coord cornerWidth,
                Coord cornerHeight)
{
    if (cornerWidth < 3 || cornerHeight < 3) {
        AddMirrored(points, clip, box, 0, 0);
        return;
    }
    const Coord lastX = (cornerWidth - 1) / 2;
    const Coord lastY = (cornerHeight - 1) / 2;
    const double a = static_cast<double>(cornerWidth - 1) / 2.0;
    const double b = static_cast<double>(cornerHeight - 1) / 2.0;
    for (const Run& run : VisibleOffsets(box.left, box.lastX, lastX, clip.width))
        for (Coord ex = run.from; ex <= run.to; ++ex)
            AddMirrored(points, clip, box, ex, std::min(EdgeOffset(ex, a, a, b, b), lastY));
    for (const Run& run : VisibleOffsets(box.top, box.lastY, lastY, clip.height))
        for (Coord ey = run.from; ey <= run.to; ++ey)
            AddMirrored(points, clip, box, std::min(EdgeOffset(ey, b, b, a, a), lastX), ey);
}

void AddHorizontal(std::vector<OutlinePoint>& points, const Clip& clip, Coord y, Coord fromX, Coord toX)
{
    for (Coord x = std::max<Coord>(fromX, 0); x <= std::min(toX, clip.width - 1); ++x)
        AddPoint(points, clip, x, y);
}

void AddVertical(std::vector<OutlinePoint>& points, const Clip& clip, Coord x, Coord fromY, Coord toY)
{
    for (Coord y = std::max<Coord>(fromY, 0); y <= std::min(toY, clip.height - 1); ++y)
        AddPoint(points, clip, x, y);
}

} // namespace

std::vector<OutlinePoint> RoundRectOutline(int left, int top, int right, int bottom, int ellipseWidth,
                                           int ellipseHeight, int clipWidth, int clipHeight)
{
    Coord minX = left;
    Coord maxX = right;
    Coord minY = top;
    Coord maxY = bottom;
    if (minX > maxX)
        std::swap(minX, maxX);
    if (minY > maxY)
        std::swap(minY, maxY);
    const Coord width = maxX - minX;
    const Coord height = maxY - minY;
    if (width <= 0 || height <= 0)
        return {};
    // The right and bottom edges lie just outside the outline.
    const Box box{minX, minY, maxX - 1, maxY - 1};
    const Coord cornerWidth = std::clamp<Coord>(ellipseWidth, 0, width);
    const Coord cornerHeight = std::clamp<Coord>(ellipseHeight, 0, height);
    const Clip clip{std::max(clipWidth, 0), std::max(clipHeight, 0)};

    std::vector<OutlinePoint> points;
    AddCorners(points, clip, box, cornerWidth, cornerHeight);
    const Coord insetX = cornerWidth > 0 ? (cornerWidth - 1) / 2 : 0;
    const Coord insetY = cornerHeight > 0 ? (cornerHeight - 1) / 2 : 0;
    AddHorizontal(points, clip, box.top, box.left + insetX, box.lastX - insetX);
    AddHorizontal(points, clip, box.lastY, box.left + insetX, box.lastX - insetX);
    AddVertical(points, clip, box.left, box.top + insetY, box.lastY - insetY);
    AddVertical(points, clip, box.lastX, box.top + insetY, box.lastY - insetY);
    return points;
}

} // namespace gdi

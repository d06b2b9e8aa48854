#include "gdi/RoundRectOutline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gdi {

namespace {

// Offset of a point on the ellipse's edge from the box edge, measured along the other axis.
int EdgeOffset(int along, double centre, double radius, double otherCentre, double otherRadius)
{
    const double t = (along - centre) / radius;
    const double reach = otherRadius * std::sqrt(std::max(0.0, 1.0 - t * t));
    return static_cast<int>(std::lround(otherCentre - reach));
}

// The top-left quarter of the outline of an ellipse filling a width by height box of pixels,
// as offsets from the box's corner. Walking both axes keeps the arc free of gaps where it is steep.
std::vector<OutlinePoint> QuarterEllipse(int width, int height)
{
    if (width < 3 || height < 3)
        return {{0, 0}};
    const int lastX = (width - 1) / 2;
    const int lastY = (height - 1) / 2;
    const double a = (width - 1) / 2.0;
    const double b = (height - 1) / 2.0;
    std::vector<OutlinePoint> quarter;
    for (int ex = 0; ex <= lastX; ++ex)
        quarter.push_back({ex, std::min(EdgeOffset(ex, a, a, b, b), lastY)});
    for (int ey = 0; ey <= lastY; ++ey)
        quarter.push_back({std::min(EdgeOffset(ey, b, b, a, a), lastX), ey});
    return quarter;
}

void AddHorizontal(std::vector<OutlinePoint>& points, int y, int fromX, int toX)
{
    for (int x = fromX; x <= toX; ++x)
        points.push_back({x, y});
}

void AddVertical(std::vector<OutlinePoint>& points, int x, int fromY, int toY)
{
    for (int y = fromY; y <= toY; ++y)
        points.push_back({x, y});
}

} // namespace

std::vector<OutlinePoint> RoundRectOutline(int left, int top, int right, int bottom, int ellipseWidth,
                                           int ellipseHeight)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0)
        return {};
    const int cornerWidth = std::clamp(ellipseWidth, 0, width);
    const int cornerHeight = std::clamp(ellipseHeight, 0, height);
    const int lastX = right - 1;
    const int lastY = bottom - 1;

    std::vector<OutlinePoint> points;
    for (const auto& corner : QuarterEllipse(cornerWidth, cornerHeight)) {
        points.push_back({left + corner.x, top + corner.y});
        points.push_back({lastX - corner.x, top + corner.y});
        points.push_back({left + corner.x, lastY - corner.y});
        points.push_back({lastX - corner.x, lastY - corner.y});
    }
    const int insetX = cornerWidth > 0 ? (cornerWidth - 1) / 2 : 0;
    const int insetY = cornerHeight > 0 ? (cornerHeight - 1) / 2 : 0;
    AddHorizontal(points, top, left + insetX, lastX - insetX);
    AddHorizontal(points, lastY, left + insetX, lastX - insetX);
    AddVertical(points, left, top + insetY, lastY - insetY);
    AddVertical(points, lastX, top + insetY, lastY - insetY);
    return points;
}

} // namespace gdi

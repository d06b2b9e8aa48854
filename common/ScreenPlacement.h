#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Where a window goes when the screens around it change: plain geometry, without Qt or any
// platform, so that every skin of both programs (Qt on Linux, Win32 on Windows) keeps its window
// within reach by the same rule.
//
// A window stays where the user put it as long as at least half of its shape (the egg's ellipse,
// or the whole rectangle) lies on the screens' available areas: a placement partly over an edge is
// the user's own choice, a window of which a sliver shows is lost. Otherwise it moves the shortest
// way to a place fully inside the available area of the nearest screen: the one whose available
// area is closest to the window's centre (a centre inside an area is at distance 0; a tie goes to
// the screen listed first, and the skins list the primary screen first).
//
// All places are in one coordinate space, the desktop's: the skins pass the window's outer
// rectangle and every screen's geometry and available area (the geometry less panels and docks).
class ScreenPlacement {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool IsEmpty() const { return width <= 0 || height <= 0; }
        bool operator==(const Rect&) const = default;
    };

    struct Point {
        int x = 0;
        int y = 0;

        bool operator==(const Point&) const = default;
    };

    struct Screen {
        Rect geometry;
        Rect available; // empty when the platform does not tell: the geometry then serves
    };

    enum class Shape { Rectangle, Ellipse };

    explicit ScreenPlacement(std::vector<Screen> screens, Shape shape)
        : screens(std::move(screens))
        , shape(shape)
    {
    }

    // The share of the window's shape, from 0 to 1, that lies on the screens' available areas.
    double VisibleShare(const Rect& window) const
    {
        if (window.IsEmpty())
            return 1.0;
        double total = 0.0;
        double visible = 0.0;
        for (int row = 0; row < window.height; ++row) {
            const auto [left, right] = RowSpan(window, row);
            total += right - left;
            visible += CoveredLength(window.y + row, left, right);
        }
        return total > 0.0 ? visible / total : 1.0;
    }

    // Whether the window is within reach where it is.
    bool StaysAt(const Rect& window) const { return screens.empty() || VisibleShare(window) >= kShareThatStays; }

    // The window's new top-left corner, or nothing when it stays where it is.
    std::optional<Point> PlaceFor(const Rect& window) const
    {
        if (StaysAt(window))
            return std::nullopt;
        const Rect area = Available(Nearest(window));
        const Point place{Clamp(window.x, window.width, area.x, area.width),
                          Clamp(window.y, window.height, area.y, area.height)};
        if (place == Point{window.x, window.y})
            return std::nullopt;
        return place;
    }

    // At least this share of the shape on the available areas keeps the window where it is.
    static constexpr double kShareThatStays = 0.5;

private:
    static Rect Available(const Screen& screen) { return screen.available.IsEmpty() ? screen.geometry : screen.available; }

    // The part of one pixel row of the window that its shape covers, in desktop x coordinates.
    std::pair<double, double> RowSpan(const Rect& window, int row) const
    {
        const double left = window.x;
        const double right = window.x + window.width;
        if (shape == Shape::Rectangle)
            return {left, right};
        // The ellipse inscribed in the rectangle, measured through the middle of the row.
        const double radiusX = window.width / 2.0;
        const double radiusY = window.height / 2.0;
        const double dy = (row + 0.5 - radiusY) / radiusY;
        const double halfWidth = radiusX * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        const double centre = left + radiusX;
        return {centre - halfWidth, centre + halfWidth};
    }

    // How much of [left, right) on the desktop row y lies on some available area; areas that
    // overlap (mirrored outputs) count once.
    double CoveredLength(int y, double left, double right) const
    {
        std::vector<std::pair<double, double>> covered;
        for (const Screen& screen : screens) {
            const Rect area = Available(screen);
            if (y < area.y || y >= area.y + area.height)
                continue;
            const double from = std::max(left, static_cast<double>(area.x));
            const double to = std::min(right, static_cast<double>(area.x) + area.width);
            if (from < to)
                covered.emplace_back(from, to);
        }
        std::sort(covered.begin(), covered.end());
        double length = 0.0;
        double reached = left;
        for (const auto& [from, to] : covered) {
            if (to > reached) {
                length += to - std::max(from, reached);
                reached = to;
            }
        }
        return length;
    }

    const Screen& Nearest(const Rect& window) const
    {
        // Doubled coordinates keep the centre whole.
        const std::int64_t cx = 2 * static_cast<std::int64_t>(window.x) + window.width;
        const std::int64_t cy = 2 * static_cast<std::int64_t>(window.y) + window.height;
        const Screen* nearest = &screens.front();
        std::int64_t nearestDistance = -1;
        for (const Screen& screen : screens) {
            const Rect area = Available(screen);
            const std::int64_t dx = Outside(cx, 2 * static_cast<std::int64_t>(area.x), 2 * static_cast<std::int64_t>(area.width));
            const std::int64_t dy = Outside(cy, 2 * static_cast<std::int64_t>(area.y), 2 * static_cast<std::int64_t>(area.height));
            const std::int64_t distance = dx * dx + dy * dy;
            if (nearestDistance < 0 || distance < nearestDistance) {
                nearest = &screen;
                nearestDistance = distance;
            }
        }
        return *nearest;
    }

    // How far `at` lies outside [from, from + length].
    static std::int64_t Outside(std::int64_t at, std::int64_t from, std::int64_t length)
    {
        if (at < from)
            return from - at;
        if (at > from + length)
            return at - from - length;
        return 0;
    }

    // The nearest start in [from, from + length - size]; the start of the area when the window is
    // larger than it, so that its top or left edge (a title bar, the egg's top) stays in reach.
    static int Clamp(int start, int size, int from, int length)
    {
        if (size >= length)
            return from;
        return std::clamp(start, from, from + length - size);
    }

    std::vector<Screen> screens;
    Shape shape;
};

/*
 * Builds inside tests for painting as small callables. Each captures its shape by value, so it can
 * be passed on and called for every sub-pixel sample. Circle, Ring and Box count their edges as
 * inside.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

// Regions: callables (x, y) -> bool in pixel units, pixel centres at +0.5.
class PaintRegions {
public:
    struct Point {
        float x = 0;
        float y = 0;
    };

    static auto Circle(float cx, float cy, float r)
    {
        return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
    }
    static auto Ellipse(float cx, float cy, float rx, float ry)
    {
        return [=](float x, float y) {
            const float dx = (x - cx) / rx;
            const float dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.f;
        };
    }
    static auto Ring(float cx, float cy, float inner, float outer)
    {
        return [=](float x, float y) {
            const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d2 >= inner * inner && d2 <= outer * outer;
        };
    }
    static auto Polygon(std::vector<Point> corners)
    {
        return [corners = std::move(corners)](float x, float y) {
            bool inside = false;
            // Uses the even-odd rule: a ray from the point toward +x crosses each edge that
            // straddles its y once, so an odd count means inside, whichever way the corners run.
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Point a = corners[i];
                const Point b = corners[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside;
        };
    }
    static auto Box(float left, float top, float right, float bottom)
    {
        return [=](float x, float y) { return x >= left && x <= right && y >= top && y <= bottom; };
    }
    // A thick line from a to b with round ends.
    static auto Stroke(Point a, Point b, float halfWidth)
    {
        return [=](float x, float y) {
            const float vx = b.x - a.x;
            const float vy = b.y - a.y;
            const float len2 = vx * vx + vy * vy;
            // t is the point's projection onto the line from a to b, clamped to the segment.
            // Beyond the ends the distance is measured to an end point, which makes the ends
            // round; a zero-length stroke is a disc at a.
            const float t = len2 > 0 ? std::clamp(((x - a.x) * vx + (y - a.y) * vy) / len2, 0.f, 1.f) : 0.f;
            const float dx = x - (a.x + vx * t);
            const float dy = y - (a.y + vy * t);
            return dx * dx + dy * dy <= halfWidth * halfWidth;
        };
    }
    // Regular star with `points` tips, the first pointing straight up.
    static auto Star(float cx, float cy, float outer, float inner, int points)
    {
        std::vector<Point> corners;
        for (int i = 0; i < points * 2; ++i) {
            // Corners alternate outer and inner every pi / points radians, starting from -pi/2,
            // which is straight up because y grows downward. Five points give ten corners 36
            // degrees apart.
            const float angle = float(i) * 3.14159265f / float(points) - 1.5707963f;
            const float r = (i % 2 == 0) ? outer : inner;
            corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
        }
        return Polygon(std::move(corners));
    }
};

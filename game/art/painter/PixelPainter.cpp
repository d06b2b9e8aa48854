/*
 * Draws three composite figures onto this painter's canvas, each built from filled regions and
 * shades. Bullseye stacks shrinking circles, Gem surrounds a flat table with pairs of tilted facet
 * triangles, and BevelledStar splits a star into ten triangles from its centre, so each arm shows
 * two tilts.
 */
#include "game/art/painter/PixelPainter.h"

#include <algorithm>
#include <cstddef>

void PixelPainter::Bullseye(float radius, const std::vector<Rgb>& bands)
{
    // Centre of a 32-pixel target, which is 480 twips in the form layout.
    const float c = 16.f;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        // Band i spans radius·(n−i)/n: five bands at 14.6 give 14.6, 11.68, 8.76, 5.84 and 2.92,
        // each drawn after the larger one around it.
        const float r = radius * float(bands.size() - i) / float(bands.size());
        Fill(Circle(c, c, r), [=, colour = bands[i]](float x, float y) {
            // The normal tilts by at most 0.45 at the rim against a fixed z of 0.85, which gives a
            // shallow dome.
            return Lit(colour, (x - c) / radius * 0.45f, (y - c) / radius * 0.45f, 0.85f, 20.f, 0.35f);
        });
    }
}

void PixelPainter::Gem(const std::vector<Point>& girdle, float table, Rgb base)
{
    Point centre;
    for (const Point q : girdle)
        centre = {centre.x + q.x / float(girdle.size()), centre.y + q.y / float(girdle.size())};
    const auto inwards = [&](Point q) {
        return Point{centre.x + (q.x - centre.x) * table, centre.y + (q.y - centre.y) * table};
    };
    for (std::size_t i = 0; i < girdle.size(); ++i) {
        const Point a = girdle[i];
        const Point b = girdle[(i + 1) % girdle.size()];
        const Point mid{(a.x + b.x) / 2 - centre.x, (a.y + b.y) / 2 - centre.y};
        // The floor keeps the division finite when an edge's midpoint sits on the centre.
        const float len = std::max(0.001f, std::hypot(mid.x, mid.y));
        const float nx = mid.x / len * 0.62f;
        const float ny = mid.y / len * 0.62f;
        // Facets alternate bright and dim; with an odd girdle count, the last and first facets are
        // both bright.
        const Rgb shade = Scale(base, i % 2 == 0 ? 1.f : 0.82f);
        Fill(Polygon({a, b, inwards(b)}), Facet(shade, nx + ny * 0.15f, ny - nx * 0.15f, 10.f, 0.7f));
        Fill(Polygon({a, inwards(b), inwards(a)}), Facet(shade, nx - ny * 0.15f, ny + nx * 0.15f, 10.f, 0.7f));
    }
    std::vector<Point> top;
    for (const Point q : girdle)
        top.push_back(inwards(q));
    const float y0 = centre.y - 8.f * table;
    const float y1 = centre.y + 8.f * table;
    // Light passes through the table and comes back out at the far side.
    Fill(Polygon(top), Ramp(Mix(base, Hex(0x000000), 0.25f), Mix(base, Hex(0xFFFFFF), 0.45f), y0, y1));
}

void PixelPainter::BevelledStar(float cx, float cy, float outer, float inner, Rgb base)
{
    constexpr int points = 5;
    const auto corner = [&](int i) {
        const float angle = float(i) * 3.14159265f / float(points) - 1.5707963f;
        const float r = (i % 2 == 0) ? outer : inner;
        return Point{cx + r * std::cos(angle), cy + r * std::sin(angle)};
    };
    const Point centre{cx, cy};
    for (int i = 0; i < points * 2; ++i) {
        const Point a = corner(i);
        const Point b = corner(i + 1);
        const float mx = (a.x + b.x) / 2 - cx;
        const float my = (a.y + b.y) / 2 - cy;
        const float len = std::max(0.001f, std::hypot(mx, my));
        Fill(Polygon({centre, a, b}), Facet(base, mx / len * 0.6f, my / len * 0.6f, 14.f, 0.6f));
    }
}

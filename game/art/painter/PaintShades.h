#pragma once

#include "game/art/painter/PaintColour.h"

#include <algorithm>
#include <cmath>

// Shading: callables (x, y) -> Rgb that give a filled region its colour at every sample.
class PaintShades {
public:
    using Rgb = PaintColour::Rgb;

    static auto Flat(Rgb colour)
    {
        return [=](float, float) { return colour; };
    }
    // Light from the upper left, as every icon on the board is lit the same way.
    static Rgb Lit(Rgb base, float nx, float ny, float nz, float shine, float gloss);
    // A ball (or an ellipsoid when rx != ry) of colour `base`.
    static auto Sphere(float cx, float cy, float rx, float ry, Rgb base, float shine = 24.f, float gloss = 0.8f)
    {
        return [=](float x, float y) {
            const float nx = std::clamp((x - cx) / rx, -1.f, 1.f);
            const float ny = std::clamp((y - cy) / ry, -1.f, 1.f);
            const float nz = std::sqrt(std::max(0.f, 1.f - nx * nx - ny * ny));
            return Lit(base, nx, ny, nz, shine, gloss);
        };
    }
    // A flat face tilted by (nx, ny): facets of gems, rims of coins.
    static auto Facet(Rgb base, float nx, float ny, float shine = 12.f, float gloss = 0.5f)
    {
        const float nz = std::sqrt(std::max(0.f, 1.f - nx * nx - ny * ny));
        const Rgb colour = Lit(base, nx, ny, nz, shine, gloss);
        return [=](float, float) { return colour; };
    }
    // An upright round body (a cup, a crown's band) lit across its width.
    static auto Cylinder(float cx, float rx, Rgb base, float shine = 20.f, float gloss = 0.7f)
    {
        return [=](float x, float) {
            const float nx = std::clamp((x - cx) / rx, -1.f, 1.f);
            return Lit(base, nx, -0.15f, std::sqrt(std::max(0.f, 1.f - nx * nx - 0.0225f)), shine, gloss);
        };
    }
    // Top-to-bottom ramp between two colours over [top, bottom].
    static auto Ramp(Rgb top, Rgb bottom, float y0, float y1)
    {
        return [=](float, float y) {
            return PaintColour::Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.f, 1.f));
        };
    }
};

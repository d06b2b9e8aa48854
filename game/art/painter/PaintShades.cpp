/*
 * Shades one surface point with unit normal (nx, ny, nz) under a single fixed light plus a white
 * highlight; Sphere, Facet and Cylinder all end here.
 */
#include "game/art/painter/PaintShades.h"

PaintShades::Rgb PaintShades::Lit(Rgb base, float nx, float ny, float nz, float shine, float gloss)
{
    const float lx = -0.48f, ly = -0.62f, lz = 0.62f;
    const float diffuse = std::max(0.f, nx * lx + ny * ly + nz * lz);
    // Half vector between the light and a viewer looking along +z.
    const float hx = lx, hy = ly, hz = lz + 1.f;
    const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
    const float highlight = std::max(0.f, (nx * hx + ny * hy + nz * hz) / hl);
    const float specular = gloss * std::pow(highlight, shine);
    const Rgb lit = PaintColour::Scale(base, 0.42f + 0.78f * diffuse);
    return PaintColour::Mix(lit, {1.f, 1.f, 1.f}, std::min(1.f, specular));
}

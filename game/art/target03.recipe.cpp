/*
 * Paints two cherries on stalks joined at a leaf, with highlights and an outline.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Three points: a pair of cherries, a little sweeter than the apple.
ART_RECIPE(target03)
{
    using P = PixelPainter;
    P p;
    const P::Rgb stalk = P::Hex(0x4F8A2B);
    // Stalks go first, so each cherry covers the stalk's lower end.
    p.Fill(P::Stroke({9.5f, 19.f}, {17.5f, 5.f}, 0.8f), P::Flat(stalk));
    p.Fill(P::Stroke({22.5f, 18.f}, {17.5f, 5.f}, 0.8f), P::Flat(stalk));
    p.Fill(P::Polygon({{17.5f, 5.f}, {20.5f, 2.f}, {26.f, 1.5f}, {28.f, 2.5f}, {25.f, 5.5f}, {20.5f, 6.5f}}),
           P::Ramp(P::Hex(0x86CF4A), P::Hex(0x3E8A2C), 1.5f, 6.5f));
    const P::Rgb cherry = P::Hex(0xC0142E);
    // The sphere is centred a pixel up-left of the disc and is wider than it, so the highlight
    // leans toward the light and the rim stays lit.
    p.Fill(P::Circle(9.5f, 23.f, 6.8f), P::Sphere(8.5f, 22.f, 8.f, 8.f, cherry, 40.f, 0.9f));
    p.Fill(P::Circle(22.5f, 22.f, 6.8f), P::Sphere(21.5f, 21.f, 8.f, 8.f, cherry, 40.f, 0.9f));
    p.Glint(6, 20, 0.9f);
    p.Glint(19, 19, 0.9f);
    p.Outline();
    return p.Picture<ArtImage>();
}

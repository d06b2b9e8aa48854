/*
 * Paints a crown: balls on its points, a pointed body, a darker band with a lit top row, three
 * jewels and a sparkle.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// A hundred points: a gold crown set with jewels.
ART_RECIPE(target05)
{
    using P = PixelPainter;
    P p;
    const P::Rgb gold = P::Hex(0xF4C030);
    // Balls go first, so the body's peaks, ending at y 9, 5.5 and 9, cover their lower halves.
    for (const auto& [x, y] : {std::pair{4.5f, 7.5f}, {16.f, 4.f}, {27.5f, 7.5f}})
        p.Fill(P::Circle(x, y, 2.4f), P::Sphere(x, y, 2.6f, 2.6f, gold, 20.f, 0.9f));
    p.Fill(P::Polygon({{3, 28}, {3, 9}, {10, 17}, {16, 5.5f}, {22, 17}, {29, 9}, {29, 28}}), P::Cylinder(16, 15, gold));
    p.Fill(P::Box(3, 20, 29, 28), P::Cylinder(16, 15, P::Scale(gold, 0.82f)));
    // A one-row strip at the band's top edge, lightened 30% toward white.
    p.Fill(P::Box(3, 20, 29, 21), P::Cylinder(16, 15, P::Mix(gold, P::Hex(0xFFFFFF), 0.3f)));
    p.Fill(P::Circle(16, 24.5f, 2.8f), P::Sphere(15.f, 23.5f, 3.2f, 3.2f, P::Hex(0xE0143C), 30.f, 0.9f));
    p.Fill(P::Circle(8.5f, 24.5f, 2.f), P::Sphere(7.8f, 23.8f, 2.4f, 2.4f, P::Hex(0x2A6CF0), 30.f, 0.9f));
    p.Fill(P::Circle(23.5f, 24.5f, 2.f), P::Sphere(22.8f, 23.8f, 2.4f, 2.4f, P::Hex(0x2A6CF0), 30.f, 0.9f));
    p.Sparkle(16, 4, 1);
    p.Outline();
    return p.Picture<ArtImage>();
}

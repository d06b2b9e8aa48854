/*
 * Paints a brilliant-cut diamond from the side: a zigzag of crown facets above the girdle, a flat
 * table across the top, eight pavilion facets meeting at the culet, a white girdle line and
 * twinkles.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Two hundred points, the prize of the board: a big brilliant diamond.
ART_RECIPE(target07)
{
    using P = PixelPainter;
    P p;
    const P::Rgb ice = P::Hex(0xA8E6FF);
    // A hint of the colours a real stone throws back.
    const std::vector<P::Rgb> fire{P::Hex(0xFFFFFF), P::Hex(0xFFD8EC), P::Hex(0xD0F8FF), P::Hex(0xFFF4C8)};
    const float top = 6.f, girdle = 13.5f;
    const P::Point culet{16.f, 30.f};
    std::vector<P::Point> crown;
    // Even points lie on the girdle at x 1.5, 8.75, 16, 23.25 and 30.5; odd points lie on the top
    // at x 8.5, 13.5, 18.5 and 23.5.
    for (int i = 0; i < 9; ++i) {
        const float x = (i % 2 == 0) ? 1.5f + 29.f * float(i / 2) / 4.f : 8.5f + 15.f * float(i / 2) / 3.f;
        crown.push_back({x, (i % 2 == 0) ? girdle : top});
    }
    // Seven triangles, each made of three consecutive points, alternate pointing down and up;
    // across runs from −0.5 to 0.5, left to right.
    for (std::size_t i = 0; i + 2 < crown.size(); ++i) {
        const float across = (crown[i + 1].x - 16.f) / 15.f;
        const P::Rgb tint = P::Mix(ice, fire[i % fire.size()], 0.5f);
        p.Fill(P::Polygon({crown[i], crown[i + 1], crown[i + 2]}),
               P::Facet(P::Scale(tint, (i % 2 == 0) ? 1.08f : 0.9f), across * 0.55f, -0.45f, 8.f, 0.6f));
    }
    p.Fill(P::Polygon({crown[1], crown[3], crown[5], crown[7], {crown[7].x, top + 0.6f}, {crown[1].x, top + 0.6f}}),
           P::Flat(P::Hex(0xF4FDFF)));
    for (int i = 0; i < 8; ++i) {
        // The girdle is split into eight spans 3.625 wide, each joined to the culet.
        const P::Point a{1.5f + 29.f * float(i) / 8.f, girdle};
        const P::Point b{1.5f + 29.f * float(i + 1) / 8.f, girdle};
        const float across = ((a.x + b.x) / 2 - 16.f) / 15.f;
        const P::Rgb tint = P::Mix(ice, fire[(i + 2) % fire.size()], 0.35f);
        p.Fill(P::Polygon({a, b, culet}), P::Facet(P::Scale(tint, (i % 2 == 0) ? 0.95f : 0.7f), across * 0.6f, 0.35f, 8.f, 0.5f));
    }
    p.Fill(P::Box(1.5f, girdle - 0.5f, 30.5f, girdle + 0.5f), P::Flat(P::Hex(0xFFFFFF)));
    const P::Rgb twinkle = P::Hex(0xFFF6B0);
    p.Fill(P::Star(4.5f, 4.5f, 4.4f, 1.2f, 4), P::Flat(twinkle));
    p.Fill(P::Star(27.5f, 26.5f, 4.4f, 1.2f, 4), P::Flat(twinkle));
    p.Sparkle(9, 10, 2);
    p.Sparkle(19, 19, 2);
    p.Outline();
    return p.Picture<ArtImage>();
}

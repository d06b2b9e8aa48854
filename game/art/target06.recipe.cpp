/*
 * Paints a trophy: two handle rings, the cup, its darkened mouth, a stem, a foot, a wooden plinth
 * with a plate, then a sparkle and an outline.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// A hundred points: a gold trophy cup on a wooden plinth.
ART_RECIPE(target06)
{
    using P = PixelPainter;
    P p;
    const P::Rgb gold = P::Hex(0xF4C030);
    // Handles go before the cup, so the cup hides their inner halves.
    p.Fill(P::Ring(7.f, 10.5f, 2.6f, 4.6f), P::Cylinder(7.f, 5.f, gold));
    p.Fill(P::Ring(25.f, 10.5f, 2.6f, 4.6f), P::Cylinder(25.f, 5.f, gold));
    p.Fill(P::Polygon({{6.5f, 3.5f}, {25.5f, 3.5f}, {24.5f, 11}, {21, 17}, {17.5f, 19}, {14.5f, 19}, {11, 17}, {7.5f, 11}}),
           P::Cylinder(16, 10, gold));
    // The mouth ramps from 45% to 70% of gold, so it reads as the inside.
    p.Fill(P::Ellipse(16, 4.2f, 9.f, 1.6f), P::Ramp(P::Scale(gold, 0.45f), P::Scale(gold, 0.7f), 2.6f, 5.8f));
    p.Fill(P::Box(14.5f, 19, 17.5f, 23), P::Cylinder(16, 2, gold));
    p.Fill(P::Polygon({{11, 25}, {13, 22.5f}, {19, 22.5f}, {21, 25}}), P::Cylinder(16, 6, gold));
    p.Fill(P::Box(8, 25, 24, 30), P::Cylinder(16, 9, P::Hex(0x8A5128), 10.f, 0.3f));
    p.Fill(P::Box(12.5f, 26.5f, 19.5f, 28.5f), P::Flat(P::Hex(0xF8DA78)));
    p.Sparkle(10, 8, 2);
    p.Outline();
    return p.Picture<ArtImage>();
}

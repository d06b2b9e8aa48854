/*
 * Paints the apple: a body of two overlapping circles and an ellipse, shaded as one sphere, then
 * the stalk dimple, stalk, leaf, highlight pixels and outline.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Two points: a red apple, plain fruit.
ART_RECIPE(target02)
{
    using P = PixelPainter;
    P p;
    const P::Rgb red = P::Hex(0xD8322A);
    const auto body = [](float x, float y) {
        return P::Circle(11.5f, 18.f, 9.5f)(x, y) || P::Circle(20.5f, 18.f, 9.5f)(x, y) ||
               P::Ellipse(16.f, 22.f, 11.f, 8.f)(x, y);
    };
    // One sphere over the whole union keeps the lobes lit as a single fruit.
    p.Fill(body, P::Sphere(15.f, 17.f, 14.f, 13.f, red, 30.f, 0.7f));
    // The dimple where the stalk grows.
    p.Fill(P::Ellipse(16.f, 9.8f, 2.6f, 1.4f), P::Flat(P::Scale(red, 0.55f)));
    p.Fill(P::Stroke({16.f, 10.f}, {18.f, 3.f}, 1.0f), P::Flat(P::Hex(0x6B4423)));
    p.Fill(P::Polygon({{18.5f, 6.5f}, {21.f, 3.2f}, {25.5f, 2.2f}, {27.5f, 3.f}, {25.f, 6.f}, {21.f, 7.5f}}),
           P::Ramp(P::Hex(0x7CC544), P::Hex(0x3E8A2C), 2.f, 7.5f));
    // Highlights sit upper left, where the light comes from.
    p.Glint(9, 14, 0.8f);
    p.Glint(9, 15, 0.6f);
    p.Glint(10, 13, 0.6f);
    p.Outline();
    return p.Picture<ArtImage>();
}

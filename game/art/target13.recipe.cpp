/*
 * Paints a dartboard as nested circles drawn outside in: rim, double ring, board, treble ring and
 * two bulls, all under one dome.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

#include <numbers>

// Ten points: a dartboard with its twenty wedges, doubles and trebles.
ART_RECIPE(target13)
{
    using P = PixelPainter;
    P p;
    const float c = 16.f;
    const auto sector = [=](float x, float y) {
        // Turns the angle into 0..1 plus half a wedge, so each of the 20 wedges is centred on a
        // multiple of 18°: straight right gives 0.525, wedge 10, even; the sliver just below −π
        // lands on 20, also even, matching wedge 0.
        const float turn = std::atan2(y - c, x - c) / (2.f * std::numbers::pi_v<float>) + 0.5f + 1.f / 40.f;
        return int(turn * 20.f) % 2;
    };
    const P::Rgb dark = P::Hex(0x26262A);
    const P::Rgb cream = P::Hex(0xF0E2BC);
    const P::Rgb red = P::Hex(0xD8262A);
    const P::Rgb green = P::Hex(0x1E9A4A);
    // Every ring gets the same gentle dome, tilting by 0.4 at radius 15.
    const auto dome = [=](P::Rgb colour, float x, float y) {
        return P::Lit(colour, (x - c) / 15.f * 0.4f, (y - c) / 15.f * 0.4f, 0.88f, 20.f, 0.3f);
    };
    p.Fill(P::Circle(c, c, 14.6f), [=](float x, float y) { return dome(P::Hex(0x3A3A40), x, y); });
    p.Fill(P::Circle(c, c, 12.4f),
           [=](float x, float y) { return dome(sector(x, y) ? red : green, x, y); });
    p.Fill(P::Circle(c, c, 11.f),
           [=](float x, float y) { return dome(sector(x, y) ? dark : cream, x, y); });
    p.Fill(P::Ring(c, c, 6.f, 7.6f),
           [=](float x, float y) { return dome(sector(x, y) ? red : green, x, y); });
    p.Fill(P::Circle(c, c, 2.6f), [=](float x, float y) { return dome(green, x, y); });
    p.Fill(P::Circle(c, c, 1.3f), [=](float x, float y) { return dome(red, x, y); });
    p.Outline();
    return p.Picture<ArtImage>();
}

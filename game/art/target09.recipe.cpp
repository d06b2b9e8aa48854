/*
 * Paints a dull pebble: a lumpy polygon shaded as a flat, nearly matte ellipsoid, six darker
 * specks, two faint glints and the outline.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// One point: a plain grey pebble, the dullest thing on the board.
ART_RECIPE(target09)
{
    using P = PixelPainter;
    P p;
    const P::Rgb stone = P::Hex(0x9C978C);
    p.Fill(P::Polygon({{4, 18}, {6, 12}, {11, 8.5f}, {18, 8}, {24, 9.5f}, {28, 13.5f}, {29, 19}, {26, 23.5f},
                       {19, 25.5f}, {11, 25}, {6, 22.5f}}),
           P::Sphere(15.5f, 15.5f, 15.f, 11.f, stone, 6.f, 0.15f));
    // Specks are single pixels at 66% of the stone colour.
    for (const auto& [x, y] : {std::pair{11, 14}, {20, 12}, {16, 19}, {23, 18}, {9, 20}, {14, 11}})
        p.Set(x, y, P::Scale(stone, 0.66f));
    p.Glint(10, 12, 0.35f);
    p.Glint(11, 11, 0.3f);
    p.Outline();
    return p.Picture<ArtImage>();
}

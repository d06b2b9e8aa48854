/*
 * Paints an amethyst from a twelve-point pear-shaped girdle, pointed at the top, with a half-size
 * table, a sparkle and the outline.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Seventy-five points: a pear-cut amethyst.
ART_RECIPE(target15)
{
    using P = PixelPainter;
    P p;
    p.Gem({{16, 1.5f}, {21, 6.5f}, {25.5f, 12.5f}, {28, 18.5f}, {27, 24.5f}, {22.5f, 28.8f}, {16, 30}, {9.5f, 28.8f},
           {5, 24.5f}, {4, 18.5f}, {6.5f, 12.5f}, {11, 6.5f}},
          0.5f, P::Hex(0x9A3CD8));
    p.Sparkle(12, 15, 2);
    p.Outline();
    return p.Picture<ArtImage>();
}

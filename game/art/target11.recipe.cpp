/*
 * Paints a sapphire as an eight-sided step-cut girdle with a table at 56% of its size, then a
 * sparkle.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Seventy-five points: a step-cut sapphire.
ART_RECIPE(target11)
{
    using P = PixelPainter;
    P p;
    p.Gem({{10, 2.5f}, {22, 2.5f}, {28, 8.5f}, {28, 23.5f}, {22, 29.5f}, {10, 29.5f}, {4, 23.5f}, {4, 8.5f}}, 0.56f,
          P::Hex(0x2060E8));
    p.Sparkle(12, 10, 2);
    p.Outline();
    return p.Picture<ArtImage>();
}

#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Twenty-five points: a polished silver star.
ART_RECIPE(target14)
{
    using P = PixelPainter;
    P p;
    p.BevelledStar(16.f, 17.f, 15.5f, 6.6f, P::Hex(0xC8CED8));
    p.Sparkle(10, 12, 2);
    p.Outline();
    return p.Picture<ArtImage>();
}

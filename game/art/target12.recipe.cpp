#include "ArtRecipe.h"
#include "PixelPainter.h"

// Twenty-five points: a silver coin.
ART_RECIPE(target12)
{
    using P = PixelPainter;
    P p;
    p.Coin(14.f, P::Hex(0xC4CAD4), {P::Figure('2'), P::Figure('5')});
    p.Sparkle(8, 7, 2);
    p.Outline();
    return p.Picture<ArtImage>();
}

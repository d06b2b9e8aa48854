#include "ArtRecipe.h"
#include "PixelPainter.h"

// Five points: a small copper coin.
ART_RECIPE(target01)
{
    using P = PixelPainter;
    P p;
    p.Coin(12.5f, P::Hex(0xC8743E), {P::Figure('5')});
    p.Outline();
    return p.Picture<ArtImage>();
}

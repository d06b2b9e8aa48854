#include "ArtRecipe.h"
#include "PixelPainter.h"

// Fifty points: a big gold coin.
ART_RECIPE(target16)
{
    using P = PixelPainter;
    P p;
    p.Coin(14.8f, P::Hex(0xF7B52C), {P::Figure('5'), P::Figure('0')});
    p.Sparkle(7, 7, 3);
    p.Outline();
    return p.Picture<ArtImage>();
}

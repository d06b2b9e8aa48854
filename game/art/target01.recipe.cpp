#include "ArtRecipe.h"
#include "TargetPainter.h"

// Five points: a small copper coin.
ART_RECIPE(target01)
{
    using P = TargetPainter;
    P p;
    p.Coin(12.5f, P::Hex(0xC8743E), {P::Figure('5')});
    p.Outline();
    return p.Picture<ArtImage>();
}

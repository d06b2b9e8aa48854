#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Ten points: the classic red and white bullseye.
ART_RECIPE(target04)
{
    using P = PixelPainter;
    P p;
    const P::Rgb red = P::Hex(0xE0302C);
    const P::Rgb white = P::Hex(0xF6F1E6);
    p.Bullseye(14.6f, {red, white, red, white, red});
    p.Outline();
    return p.Picture<ArtImage>();
}

#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Ten points: an archery face, white, black, blue, red and gold.
ART_RECIPE(target08)
{
    using P = PixelPainter;
    P p;
    p.Bullseye(14.6f, {P::Hex(0xF4F2EC), P::Hex(0x2A2A30), P::Hex(0x2E8CE0), P::Hex(0xE2382E), P::Hex(0xFFD21E)});
    p.Outline();
    return p.Picture<ArtImage>();
}

#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Twenty-five points: a silver coin.
ART_RECIPE(target12)
{
    return PixelPainter::MintedCoin<ArtImage>(14.f, PixelPainter::Hex(0xC4CAD4), "25", 2);
}

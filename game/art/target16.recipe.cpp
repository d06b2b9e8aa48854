#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Fifty points: a big gold coin.
ART_RECIPE(target16)
{
    return PixelPainter::MintedCoin<ArtImage>(14.8f, PixelPainter::Hex(0xF7B52C), "50", 3);
}

#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Five points: a small copper coin.
ART_RECIPE(target01)
{
    return PixelPainter::MintedCoin<ArtImage>(12.5f, PixelPainter::Hex(0xC8743E), "5", 1);
}

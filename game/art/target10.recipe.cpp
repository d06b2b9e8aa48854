/*
 * Paints a round ruby: ten girdle points every 36° from the top, around an ellipse 14 wide and
 * 13.5 tall centred at (16, 16.5), cut with a half-size table.
 */
#include "tools/ArtRecipe.h"
#include "game/art/painter/PixelPainter.h"

// Seventy-five points: a round-cut ruby.
ART_RECIPE(target10)
{
    using P = PixelPainter;
    P p;
    std::vector<P::Point> girdle;
    for (int i = 0; i < 10; ++i) {
        const float angle = float(i) * 0.6283185f - 1.5707963f;
        girdle.push_back({16.f + 14.f * std::cos(angle), 16.5f + 13.5f * std::sin(angle)});
    }
    p.Gem(girdle, 0.5f, P::Hex(0xE0143C));
    p.Sparkle(11, 11, 2);
    p.Outline();
    return p.Picture<ArtImage>();
}

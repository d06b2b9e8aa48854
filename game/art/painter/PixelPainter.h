#pragma once
// The one name the game's recipes draw with: a canvas with the colours, shades and regions to
// fill it with, and the figures several targets share.

#include "game/art/painter/CoinPainter.h"
#include "game/art/painter/PaintCanvas.h"
#include "game/art/painter/PaintColour.h"
#include "game/art/painter/PaintRegions.h"
#include "game/art/painter/PaintShades.h"

#include <cmath>
#include <string_view>
#include <vector>

class PixelPainter : public PaintCanvas, public PaintColour, public PaintShades, public PaintRegions {
public:
    // Each part names the colour type; one name here keeps it unambiguous.
    using Rgb = PaintColour::Rgb;

    using PaintCanvas::PaintCanvas;

    // A gently domed board of concentric bands, outermost first.
    void Bullseye(float radius, const std::vector<Rgb>& bands);
    // A cut stone seen from above: a flat table in the middle and a ring of
    // facets, each tilted outwards, alternating bright and dim like a real cut.
    void Gem(const std::vector<Point>& girdle, float table, Rgb base);
    // A star whose every arm is ridged down the middle, one half catching
    // the light and the other in shade.
    void BevelledStar(float cx, float cy, float outer, float inner, Rgb base);

    // A finished coin target: the coin, a twinkle on its rim as long as
    // `sparkle` (none at 0) and the outline.
    template <class Image>
    static Image MintedCoin(float radius, Rgb metal, std::string_view value, int sparkle)
    {
        PixelPainter p;
        CoinPainter::Paint(p, radius, metal, value);
        if (sparkle > 0) {
            const int glint = int(std::lround(16.f - radius * 0.6f));
            p.Sparkle(glint, glint, sparkle);
        }
        p.Outline();
        return p.Picture<Image>();
    }
};

#pragma once
// Shapes are filled with 4x4 sub-pixel samples so curves and shading stay smooth. Over a solid
// picture (the background) edges blend softly; an icon only has a hard AND mask, so there
// coverage merely decides which pixels turn solid: edge pixels keep the shape's own colour and
// never pick up a halo of a background the icon will not be drawn on.

#include "game/art/painter/PaintColour.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class PaintCanvas {
public:
    using Rgb = PaintColour::Rgb;

    // An area of whole pixels, right and bottom exclusive.
    struct Bounds {
        int left = 0;
        int top = 0;
        int right = 1 << 16;
        int bottom = 1 << 16;
    };
    enum class Depth { Icon, TrueColour };

    explicit PaintCanvas(int w = 32, int h = 32) : width(w), height(h) {}

    template <class Inside, class Shade>
    void Fill(Inside inside, Shade shade, Bounds area = {})
    {
        Glaze(inside, shade, 1.f, area);
    }

    // Like Fill, but lets `opacity` of what lies beneath show through: soft
    // shadows and glows over a solid picture.
    template <class Inside, class Shade>
    void Glaze(Inside inside, Shade shade, float opacity, Bounds area = {})
    {
        constexpr int grid = 4;
        for (int py = std::max(0, area.top); py < std::min(height, area.bottom); ++py) {
            for (int px = std::max(0, area.left); px < std::min(width, area.right); ++px) {
                int covered = 0;
                Rgb sum;
                for (int sy = 0; sy < grid; ++sy) {
                    for (int sx = 0; sx < grid; ++sx) {
                        const float x = float(px) + (float(sx) + 0.5f) / grid;
                        const float y = float(py) + (float(sy) + 0.5f) / grid;
                        if (!inside(x, y))
                            continue;
                        const Rgb c = shade(x, y);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                        ++covered;
                    }
                }
                if (covered > 0)
                    Blend(px, py, PaintColour::Scale(sum, 1.f / float(covered)),
                          opacity * float(covered) / float(grid * grid));
            }
        }
    }

    // Paints one pixel solid, for hand-placed details such as glints.
    void Set(int x, int y, Rgb colour);
    // Lightens a solid pixel towards white; leaves the mask alone.
    void Glint(int x, int y, float amount);
    // A four-pointed twinkle: a bright centre with arms that fade out.
    void Sparkle(int x, int y, int arm);
    // A one-pixel dark line around every solid area, in a deep shade of the
    // colour it borders, so each target reads on any part of the board.
    void Outline(float depth = 0.28f);

    template <class Image>
    Image Picture(Depth depth = Depth::Icon) const
    {
        Image image(width, height);
        image.pixels = Pixels(depth);
        return image;
    }

    // The finished picture as 0xAARRGGBB, transparent where no shape landed;
    // an icon is reduced to the colours an 8-bit icon can hold.
    std::vector<std::uint32_t> Pixels(Depth depth = Depth::Icon) const;

private:
    struct Cell {
        Rgb colour;
        float alpha = 0;
    };
    int width = 32;
    int height = 32;
    std::vector<Cell> cells = std::vector<Cell>(std::size_t(width * height));

    std::size_t Index(int x, int y) const { return std::size_t(y * width + x); }
    bool Solid(int x, int y) const;
    void Blend(int x, int y, Rgb colour, float coverage);
    static std::uint32_t Pack(Rgb c);
};

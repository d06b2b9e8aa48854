/*
 * Holds the canvas's pixel-level work: hand-placed pixels and glints, the outline pass, packing to
 * 0xAARRGGBB, and the blend that every Fill and Glaze ends in. A pixel counts as solid from alpha
 * 0.5, the same cut Pixels uses for the mask.
 */
#include "game/art/painter/PaintCanvas.h"

#include "game/art/painter/IconColours.h"

#include <cmath>
#include <utility>

void PaintCanvas::Set(int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    Cell& cell = cells[Index(x, y)];
    cell.colour = colour;
    cell.alpha = 1.f;
}

void PaintCanvas::Glint(int x, int y, float amount)
{
    // Only solid pixels are lightened, so a glint never changes the mask; positions off the canvas
    // are ignored.
    if (x < 0 || y < 0 || x >= width || y >= height || !Solid(x, y))
        return;
    Cell& cell = cells[Index(x, y)];
    cell.colour = PaintColour::Mix(cell.colour, {1.f, 1.f, 1.f}, amount);
}

void PaintCanvas::Sparkle(int x, int y, int arm)
{
    Glint(x, y, 1.f);
    for (int i = 1; i <= arm; ++i) {
        // With arm 3, the arms get 0.825, 0.65 and 0.475.
        const float amount = 1.f - float(i) / float(arm + 1) * 0.7f;
        Glint(x - i, y, amount);
        Glint(x + i, y, amount);
        Glint(x, y - i, amount);
        Glint(x, y + i, amount);
    }
}

void PaintCanvas::Outline(float depth)
{
    // Reads from cells and writes to a copy, so pixels outlined in this pass never seed more
    // outline and the line stays one pixel thick.
    std::vector<Cell> next = cells;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (Solid(x, y))
                continue;
            Rgb sum;
            int neighbours = 0;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                if (!Solid(x + dx, y + dy))
                    continue;
                const Rgb c = cells[Index(x + dx, y + dy)].colour;
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                ++neighbours;
            }
            if (neighbours == 0)
                continue;
            const Rgb average = PaintColour::Scale(sum, 1.f / float(neighbours));
            const Rgb deep = PaintColour::Scale(average, depth);
            next[Index(x, y)] = {PaintColour::Mix(deep, PaintColour::Hex(0x1A1020), 0.35f), 1.f};
        }
    }
    cells = std::move(next);
}

std::vector<std::uint32_t> PaintCanvas::Pixels(Depth depth) const
{
    std::vector<std::uint32_t> out(cells.size(), 0u);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].alpha >= 0.5f)
            out[i] = Pack(cells[i].colour);
    return depth == Depth::Icon ? IconColours::Reduce(std::move(out)) : out;
}

bool PaintCanvas::Solid(int x, int y) const
{
    return x >= 0 && y >= 0 && x < width && y < height && cells[Index(x, y)].alpha >= 0.5f;
}

void PaintCanvas::Blend(int x, int y, Rgb colour, float coverage)
{
    Cell& cell = cells[Index(x, y)];
    // Lays the coverage over what is already there. On an empty cell, coverage 0.25 gives alpha
    // 0.25 and, after dividing by alpha, the new colour unmixed, which keeps icon edges free of a
    // halo. On a solid cell it gives alpha 1 and a 75 / 25 mix.
    const float under = cell.alpha * (1.f - coverage);
    const float alpha = coverage + under;
    const Rgb mixed{cell.colour.r * under + colour.r * coverage, cell.colour.g * under + colour.g * coverage,
                    cell.colour.b * under + colour.b * coverage};
    cell.colour = PaintColour::Scale(mixed, 1.f / alpha);
    cell.alpha = alpha;
}

std::uint32_t PaintCanvas::Pack(Rgb c)
{
    const auto channel = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

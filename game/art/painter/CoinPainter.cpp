/*
 * Paints a coin as three nested, lit discs, then strikes its value onto the face as pixel figures
 * with a drop shadow. Paint runs the two steps in that order so the figures land on finished
 * metal.
 */
#include "game/art/painter/CoinPainter.h"

#include "game/art/painter/PaintRegions.h"
#include "game/art/painter/PaintShades.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

void CoinPainter::Paint(PaintCanvas& canvas, float radius, PaintColour::Rgb metal, std::string_view value)
{
    PaintMetal(canvas, radius, metal);
    StrikeValue(canvas, metal, value);
}

void CoinPainter::PaintMetal(PaintCanvas& canvas, float radius, PaintColour::Rgb metal)
{
    // The face sits 2.6 px inside the rim, and each disc paints over the middle of the one before.
    // For radius 14, the band from 12.2 to 14 is lit with the outward direction, 11.4 to 12.2 with
    // the inward one, and the face almost flat from a 10 % darker metal. The 0.001 floor avoids
    // dividing by zero at the centre.
    const float face = radius - 2.6f;
    canvas.Fill(PaintRegions::Circle(centre, centre, radius), [=](float x, float y) {
        const float dx = x - centre;
        const float dy = y - centre;
        const float d = std::max(0.001f, std::hypot(dx, dy));
        return PaintShades::Lit(metal, dx / d * 0.7f, dy / d * 0.7f, 0.71f, 16.f, 0.6f);
    });
    canvas.Fill(PaintRegions::Circle(centre, centre, face + 0.8f), [=](float x, float y) {
        const float dx = x - centre;
        const float dy = y - centre;
        const float d = std::max(0.001f, std::hypot(dx, dy));
        return PaintShades::Lit(metal, -dx / d * 0.6f, -dy / d * 0.6f, 0.8f, 16.f, 0.4f);
    });
    canvas.Fill(PaintRegions::Circle(centre, centre, face), [=](float x, float y) {
        const float nx = (x - centre) / face * 0.25f;
        const float ny = (y - centre) / face * 0.25f;
        return PaintShades::Lit(PaintColour::Scale(metal, 0.9f), nx, ny, 0.96f, 30.f, 0.35f);
    });
}

void CoinPainter::StrikeValue(PaintCanvas& canvas, PaintColour::Rgb metal, std::string_view value)
{
    using Rgb = PaintColour::Rgb;
    // Figures are 4 px wide with a 1 px gap: "25" is 9 px wide and starts at x 11, y 13, and its
    // shadow copy spills one pixel past that.
    const int textWidth = int(value.size()) * (figureWidth + 1) - 1;
    const int left = int(centre) - (textWidth + 1) / 2;
    const int top = int(centre) - figureHeight / 2;
    // Each figure is struck twice: a dark copy one pixel down and right, then the
    // bright metal on top, so it stands proud of the face.
    const auto strike = [&](int offset, Rgb colour) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto rows = Figure(value[i]);
            for (int row = 0; row < figureHeight; ++row)
                for (int col = 0; col < figureWidth; ++col)
                    if (rows[std::size_t(row)][std::size_t(col)] == '#')
                        canvas.Set(left + int(i) * (figureWidth + 1) + col + offset, top + row + offset, colour);
        }
    };
    // Set paints whole pixels, so the figures stay crisp: the 38 % dark copy goes first, then the
    // lit metal taken halfway to white.
    strike(1, PaintColour::Scale(metal, 0.38f));
    const Rgb raised = PaintShades::Lit(metal, -0.3f, -0.3f, 0.9f, 30.f, 0.3f);
    strike(0, PaintColour::Mix(raised, PaintColour::Hex(0xFFFFFF), 0.5f));
}

// Raised figures for coin faces, four pixels wide and six high.
std::array<std::string_view, CoinPainter::figureHeight> CoinPainter::Figure(char digit)
{
    switch (digit) {
    case '0':
        return {".##.", "#..#", "#..#", "#..#", "#..#", ".##."};
    case '2':
        return {".##.", "#..#", "...#", "..#.", ".#..", "####"};
    // Any character other than '0' and '2' gets this shape.
    default: // '5', the only other figure a coin here carries
        return {"####", "#...", "###.", "...#", "#..#", ".##."};
    }
}

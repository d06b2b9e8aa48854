#pragma once

#include "game/art/painter/PaintCanvas.h"
#include "game/art/painter/PaintColour.h"

#include <array>
#include <string_view>

// The coin targets: a bevelled rim round a face that carries the coin's value in raised figures.
class CoinPainter {
public:
    // Centred on the 32 x 32 canvas of a target.
    static void Paint(PaintCanvas& canvas, float radius, PaintColour::Rgb metal, std::string_view value);

private:
    static constexpr float centre = 16.f;
    static constexpr int figureWidth = 4;
    static constexpr int figureHeight = 6;

    static void PaintMetal(PaintCanvas& canvas, float radius, PaintColour::Rgb metal);
    static void StrikeValue(PaintCanvas& canvas, PaintColour::Rgb metal, std::string_view value);

    static std::array<std::string_view, figureHeight> Figure(char digit);
};

/*
 * Does colour arithmetic on channels from 0 to 1; Mix gives a at t 0 and b at t 1, and nothing
 * clamps the result.
 */
#include "game/art/painter/PaintColour.h"

PaintColour::Rgb PaintColour::Hex(std::uint32_t rgb)
{
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f};
}

PaintColour::Rgb PaintColour::Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

PaintColour::Rgb PaintColour::Scale(Rgb a, float k)
{
    return {a.r * k, a.g * k, a.b * k};
}

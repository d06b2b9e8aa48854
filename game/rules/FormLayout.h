#pragma once

#include "game/rules/PixelRect.h"
#include "game/rules/ScoreTokens.h"

#include <array>

// The game window's controls as the form's layout stores them, in twips from the client area's
// top-left, and the pixels both skins place them at.
namespace FormLayout {

inline constexpr int twipsPerPixel = 15;

// The layout is drawn at 15 twips per pixel and every value divides evenly: a value that does not
// stops the build here rather than moving a control by a rounded pixel.
consteval int Pixels(int twips)
{
    if (twips % twipsPerPixel != 0)
        throw "not a whole pixel";
    return twips / twipsPerPixel;
}

consteval PixelRect FromTwips(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

inline constexpr PixelRect clientArea = FromTwips(0, 0, 7365, 5760);

inline constexpr PixelRect command1 = FromTwips(360, 4920, 2175, 615);
inline constexpr PixelRect command2 = FromTwips(2640, 4920, 2055, 615);
inline constexpr PixelRect command3 = FromTwips(3480, 6240, 735, 195);
inline constexpr PixelRect label1 = FromTwips(5280, 5040, 615, 615);
inline constexpr PixelRect label2 = FromTwips(5040, 4800, 975, 255);
inline constexpr PixelRect label3 = FromTwips(6240, 4800, 975, 255);
inline constexpr PixelRect label4 = FromTwips(6120, 5040, 1215, 495);
inline constexpr PixelRect label5 = FromTwips(240, 6000, 1095, 255);
inline constexpr PixelRect label6 = FromTwips(1560, 6000, 1335, 255);

inline constexpr int targetTwips = 480;

// Image1 to Image16.
inline constexpr std::array<PixelRect, targetCount> targets{
    FromTwips(360, 1560, targetTwips, targetTwips),
    FromTwips(1560, 1800, targetTwips, targetTwips),
    FromTwips(2040, 2880, targetTwips, targetTwips),
    FromTwips(3120, 2760, targetTwips, targetTwips),
    FromTwips(480, 3840, targetTwips, targetTwips),
    FromTwips(4080, 1680, targetTwips, targetTwips),
    FromTwips(4680, 2760, targetTwips, targetTwips),
    FromTwips(600, 2640, targetTwips, targetTwips),
    FromTwips(2760, 1680, targetTwips, targetTwips),
    FromTwips(5400, 1560, targetTwips, targetTwips),
    FromTwips(6480, 1680, targetTwips, targetTwips),
    FromTwips(4800, 3840, targetTwips, targetTwips),
    FromTwips(1920, 3960, targetTwips, targetTwips),
    FromTwips(6000, 2640, targetTwips, targetTwips),
    FromTwips(3240, 3840, targetTwips, targetTwips),
    FromTwips(6120, 3720, targetTwips, targetTwips),
};

// Point sizes of the layout's fonts: Start Game and End Game, the time and the score, and
// everything else.
inline constexpr int buttonPoints = 18;
inline constexpr int valuePoints = 24;
inline constexpr int defaultPoints = 8;

} // namespace FormLayout

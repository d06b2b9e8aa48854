#pragma once

#include <array>

// The game window's controls as designed, in twips from the client area's top-left, and the
// pixels they make at 15 twips a pixel (every value divides evenly). Plain C++, so that a test on
// Linux can hold it against the Qt window's layout.
namespace GameLayout {

constexpr int kTwipsPerPixel = 15;

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr Box FromTwips(int left, int top, int width, int height)
{
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

constexpr Box kClientArea = FromTwips(0, 0, 7365, 5760);

constexpr Box kCommand1 = FromTwips(360, 4920, 2175, 615);
constexpr Box kCommand2 = FromTwips(2640, 4920, 2055, 615);
constexpr Box kCommand3 = FromTwips(3480, 6240, 735, 195);
constexpr Box kLabel1 = FromTwips(5280, 5040, 615, 615);
constexpr Box kLabel2 = FromTwips(5040, 4800, 975, 255);
constexpr Box kLabel3 = FromTwips(6240, 4800, 975, 255);
constexpr Box kLabel4 = FromTwips(6120, 5040, 1215, 495);
constexpr Box kLabel5 = FromTwips(240, 6000, 1095, 255);
constexpr Box kLabel6 = FromTwips(1560, 6000, 1335, 255);

constexpr int kTargetTwips = 480;

// Image1 to Image16.
constexpr std::array<Box, 16> kTargets{
    FromTwips(360, 1560, kTargetTwips, kTargetTwips),
    FromTwips(1560, 1800, kTargetTwips, kTargetTwips),
    FromTwips(2040, 2880, kTargetTwips, kTargetTwips),
    FromTwips(3120, 2760, kTargetTwips, kTargetTwips),
    FromTwips(480, 3840, kTargetTwips, kTargetTwips),
    FromTwips(4080, 1680, kTargetTwips, kTargetTwips),
    FromTwips(4680, 2760, kTargetTwips, kTargetTwips),
    FromTwips(600, 2640, kTargetTwips, kTargetTwips),
    FromTwips(2760, 1680, kTargetTwips, kTargetTwips),
    FromTwips(5400, 1560, kTargetTwips, kTargetTwips),
    FromTwips(6480, 1680, kTargetTwips, kTargetTwips),
    FromTwips(4800, 3840, kTargetTwips, kTargetTwips),
    FromTwips(1920, 3960, kTargetTwips, kTargetTwips),
    FromTwips(6000, 2640, kTargetTwips, kTargetTwips),
    FromTwips(3240, 3840, kTargetTwips, kTargetTwips),
    FromTwips(6120, 3720, kTargetTwips, kTargetTwips),
};

// Point sizes of the layout's fonts.
constexpr int kButtonPoints = 18;
constexpr int kValuePoints = 24;

} // namespace GameLayout

#pragma once

#include <QRect>

#include <array>

// Places and sizes as the form's layout stores them, in twips from the client area's top-left.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // The layout is drawn at 15 twips per pixel, and every value divides evenly.
    QRect ToPixels() const { return {left / 15, top / 15, width / 15, height / 15}; }
};

namespace FormLayout {

inline constexpr TwipsRect clientArea{0, 0, 7365, 5760};

inline constexpr TwipsRect command1{360, 4920, 2175, 615};
inline constexpr TwipsRect command2{2640, 4920, 2055, 615};
inline constexpr TwipsRect command3{3480, 6240, 735, 195};
inline constexpr TwipsRect label1{5280, 5040, 615, 615};
inline constexpr TwipsRect label2{5040, 4800, 975, 255};
inline constexpr TwipsRect label3{6240, 4800, 975, 255};
inline constexpr TwipsRect label4{6120, 5040, 1215, 495};
inline constexpr TwipsRect label5{240, 6000, 1095, 255};
inline constexpr TwipsRect label6{1560, 6000, 1335, 255};

inline constexpr int targetSize = 480;

// Targets 1 to 16.
inline constexpr std::array<TwipsRect, 16> targets{{
    {360, 1560, targetSize, targetSize},
    {1560, 1800, targetSize, targetSize},
    {2040, 2880, targetSize, targetSize},
    {3120, 2760, targetSize, targetSize},
    {480, 3840, targetSize, targetSize},
    {4080, 1680, targetSize, targetSize},
    {4680, 2760, targetSize, targetSize},
    {600, 2640, targetSize, targetSize},
    {2760, 1680, targetSize, targetSize},
    {5400, 1560, targetSize, targetSize},
    {6480, 1680, targetSize, targetSize},
    {4800, 3840, targetSize, targetSize},
    {1920, 3960, targetSize, targetSize},
    {6000, 2640, targetSize, targetSize},
    {3240, 3840, targetSize, targetSize},
    {6120, 3720, targetSize, targetSize},
}};

} // namespace FormLayout

#pragma once

// The pet is drawn in whole device pixels per pixel of its art, so that it stays as crisp as at
// 96 dots per inch: a screen's DPI rounds to the nearest whole step of 96, halves up (150 % draws
// at 2), and never below 1. The Windows skin takes its scale from here at start and at every
// change of its monitor's DPI.
namespace DpiScale {

inline constexpr int kBaseDpi = 96;

constexpr int FromDpi(int dotsPerInch)
{
    const int scale = (dotsPerInch + kBaseDpi / 2) / kBaseDpi;
    return scale < 1 ? 1 : scale;
}

} // namespace DpiScale

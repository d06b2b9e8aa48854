#pragma once

#include <QColor>

// Text colours that stay readable on whatever background the colour scheme gives, by the
// contrast rule of the Web Content Accessibility Guidelines (relative luminance, ratio from 1:1
// to 21:1; body text needs 4.5:1).
namespace ReadableColour {

inline constexpr double kMinimumContrast = 4.5;

double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& first, const QColor& second);

// `wanted` itself when it reaches the minimum contrast against `background`; otherwise `wanted`
// mixed with white (on a dark background) or black (on a light one), just far enough to reach
// it, so a blue link stays recognisably blue.
QColor Against(const QColor& wanted, const QColor& background, double minimum = kMinimumContrast);

} // namespace ReadableColour

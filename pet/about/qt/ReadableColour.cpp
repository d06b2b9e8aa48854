/*
 * Computes the guidelines' relative luminance and contrast ratio for colours. Against keeps a
 * colour whose contrast already suffices, and otherwise mixes it towards white or black in 256
 * equal steps until the minimum is reached.
 */
#include "pet/about/qt/ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel)
{
    // Turns an sRGB channel into linear light. At or below 0.04045 the curve is a straight line:
    // 0.04 gives about 0.0031.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor Mix(const QColor& from, const QColor& to, double amount)
{
    // Each channel is interpolated and then rounded. Blue (0,0,255) mixed halfway to white gives
    // (128,128,255), since 127.5 rounds up.
    auto channel = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

} // namespace

double ReadableColour::RelativeLuminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

double ReadableColour::ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The 0.05 keeps the ratio finite against pure black. White on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableColour::Against(const QColor& wanted, const QColor& background, double minimum)
{
    if (ContrastRatio(wanted, background) >= minimum)
        return wanted;
    // Towards whichever of white and black stands further from the background; against a mid
    // grey even that end may fall short, and is then the best there is.
    const QColor end = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background)
        ? QColor(Qt::white)
        : QColor(Qt::black);
    constexpr int steps = 256;
    // Returning at the first step that is enough changes the colour as little as the 1/256 steps
    // allow. Step 256 is the end colour itself.
    for (int step = 1; step <= steps; ++step) {
        const QColor mixed = Mix(wanted, end, static_cast<double>(step) / steps);
        if (ContrastRatio(mixed, background) >= minimum)
            return mixed;
    }
    return end;
}

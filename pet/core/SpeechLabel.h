#pragma once

#include "pet/core/PixelGlyphs.h"

// lblSpeak, the bubble's text, as every skin sizes it: the text in the speech font with a small
// margin, so that with the label at (2, 2) in the bubble the outline keeps the same gap on the
// left and right, and above and below.
namespace SpeechLabel {

constexpr int kLeftMargin = 2;
constexpr int kRightMargin = 0;
constexpr int kTopMargin = 2;
constexpr int kBottomMargin = 1;

// The label's size for a text drawn `textWidth` pixels wide.
constexpr int Width(int textWidth)
{
    return kLeftMargin + textWidth + kRightMargin;
}

constexpr int Height()
{
    return kTopMargin + PixelGlyphs::kGlyphHeight + kBottomMargin;
}

} // namespace SpeechLabel

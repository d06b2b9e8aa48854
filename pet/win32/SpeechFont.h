#pragma once

#include "gdi/GdiTypes.h"

#include <string_view>

namespace gdi {
class Surface;
}

// The pet's 3 x 5 capitals speech font, drawn pixel by pixel into a surface: the same glyphs the
// Linux window draws, so a phrase looks the same to the pixel on both. Waits for the shared
// core's own Qt-free drawing to take its place.
namespace SpeechFont {

constexpr int kGlyphHeight = 5;
constexpr int kSpacing = 1;

// Width of the text as drawn; 0 for an empty text. A character the font lacks is a blank.
int TextWidth(std::string_view text);

// Draws the text with its top-left corner at (x, y) of `target`, only inside `clip` (target pixels).
void Draw(gdi::Surface& target, int x, int y, std::string_view text, gdi::ColorRef colour, const gdi::Rect& clip);

} // namespace SpeechFont

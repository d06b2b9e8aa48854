#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

class QPainter;

// A 3 x 5 capitals font drawn pixel by pixel, so the pet's phrases fit its 69 x 14 px bubble
// and stay sharp at any screen scale. It is upright: a one-pixel slant at this size makes T, Y
// and R unreadable.
namespace PixelFont {

constexpr int kGlyphHeight = 5;
constexpr int kSpacing = 1;

// Whether the font draws the character (letters in either case count as capitals).
bool HasGlyph(QChar character);

// Width of the text as drawn; 0 for an empty text.
int TextWidth(const QString& text);

// Draws the text with its top-left corner at origin. Letters are drawn as capitals; a character
// the font lacks takes the place of a blank.
void Draw(QPainter& painter, QPoint origin, const QString& text, const QColor& colour);

} // namespace PixelFont

#pragma once

#include "pet/core/PixelGlyphs.h"

#include <QColor>
#include <QPoint>
#include <QString>

class QPainter;

// The speech font (core/PixelGlyphs.h) for Qt's texts and painters.
namespace PixelFont {

constexpr int kGlyphHeight = PixelGlyphs::kGlyphHeight;
constexpr int kSpacing = PixelGlyphs::kSpacing;

// Whether the font draws the character (letters in either case count as capitals).
bool HasGlyph(QChar character);

// Width of the text as drawn; 0 for an empty text.
int TextWidth(const QString& text);

// Draws the text with its top-left corner at origin. Letters are drawn as capitals; a character
// the font lacks takes the place of a blank.
void Draw(QPainter& painter, QPoint origin, const QString& text, const QColor& colour);

} // namespace PixelFont

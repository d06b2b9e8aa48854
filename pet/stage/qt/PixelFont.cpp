/*
 * Measures and draws text in the pixel glyphs by turning each Qt character into a Latin-1 byte for
 * the core's glyph table; drawing fills one painter pixel per ink dot.
 */
#include "pet/stage/qt/PixelFont.h"

#include "pet/core/PixelGlyphs.h"

#include <QPainter>

namespace PixelFont {
namespace {

const PixelGlyphs::Glyph& GlyphFor(QChar character)
{
    // A character outside Latin-1 reads as 0, which the font lacks.
    return PixelGlyphs::For(character.toLatin1());
}

} // namespace

bool HasGlyph(QChar character)
{
    return PixelGlyphs::Find(character.toLatin1()) != nullptr;
}

int TextWidth(const QString& text)
{
    if (text.isEmpty())
        return 0;
    int width = 0;
    for (QChar character : text)
        width += GlyphFor(character).Width() + kSpacing;
    // Spacing follows every glyph but the last, so it is taken off once: widths 3 and 3 with a
    // spacing of 1 sum to 8 and give 7.
    return width - kSpacing;
}

void Draw(QPainter& painter, QPoint origin, const QString& text, const QColor& colour)
{
    PixelGlyphs::ForEachInk(text, origin.x(), origin.y(), [](QChar character) { return character.toLatin1(); },
                            [&](int x, int y) { painter.fillRect(x, y, 1, 1, colour); });
}

} // namespace PixelFont

/*
 * Draws text from a fixed table of glyph bitmaps, filling one 1 x 1 rectangle for each ink cell.
 * Each character is upper-cased and looked up in the table by a linear search. A character without
 * a glyph is measured and drawn as the two-column blank, so TextWidth and Draw give every
 * character the same advance.
 */
#include "stage/PixelFont.h"

#include <QPainter>

#include <array>
#include <cstring>

namespace PixelFont {
namespace {

// One glyph: five rows of '#' (ink) and '.' (blank); every row has the glyph's width.
struct Glyph {
    char character;
    std::array<const char*, kGlyphHeight> rows;
    // The width comes from the first row alone, so every row of a glyph must be as long as the
    // first.
    int Width() const { return static_cast<int>(std::strlen(rows[0])); }
};

constexpr Glyph kBlank{' ', {"..", "..", "..", "..", ".."}};

// The count matches the entries listed: the blank, 26 letters, 10 digits and 7 signs.
constexpr std::array<Glyph, 44> kGlyphs{{
    kBlank,
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}},
    {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}},
    {'-', {"...", "...", "###", "...", "..."}},
    {'.', {".", ".", ".", ".", "#"}},
    {',', {".", ".", ".", "#", "#"}},
    {'!', {"#", "#", "#", ".", "#"}},
    {'\'', {"#", "#", ".", ".", "."}},
    {'?', {"###", "..#", ".#.", "...", ".#."}},
    {':', {".", "#", ".", "#", "."}},
}};

const Glyph* FindGlyph(QChar character)
{
    // toUpper lets "a" find 'A'. toLatin1 gives 0 for a character outside Latin-1, and no glyph
    // uses 0, so such a character falls back to the blank.
    const char wanted = character.toUpper().toLatin1();
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.character == wanted)
            return &glyph;
    }
    return nullptr;
}

const Glyph& GlyphFor(QChar character)
{
    const Glyph* glyph = FindGlyph(character);
    return glyph != nullptr ? *glyph : kBlank;
}

} // namespace

bool HasGlyph(QChar character)
{
    return FindGlyph(character) != nullptr;
}

int TextWidth(const QString& text)
{
    if (text.isEmpty())
        return 0;
    int width = 0;
    for (QChar character : text)
        width += GlyphFor(character).Width() + kSpacing;
    // Each glyph adds its width and one spacing, and the last spacing is taken off again: "AB"
    // measures 3 + 1 + 3 = 7, and "." alone measures 1.
    return width - kSpacing;
}

void Draw(QPainter& painter, QPoint origin, const QString& text, const QColor& colour)
{
    int left = origin.x();
    for (QChar character : text) {
        const Glyph& glyph = GlyphFor(character);
        for (int row = 0; row < kGlyphHeight; ++row) {
            const char* cells = glyph.rows[static_cast<std::size_t>(row)];
            // Each row is walked to its terminator, so a narrow glyph such as '.' draws a single
            // column.
            for (int column = 0; cells[column] != '\0'; ++column) {
                if (cells[column] == '#')
                    painter.fillRect(left + column, origin.y() + row, 1, 1, colour);
            }
        }
        // This is the same advance TextWidth adds for each character.
        left += glyph.Width() + kSpacing;
    }
}

} // namespace PixelFont

#pragma once

#include <array>
#include <cstring>
#include <string_view>

// The pet's speech font: 3 x 5 capitals drawn pixel by pixel, so the phrases fit the 69 x 14 px
// bubble and stay sharp at any screen scale. It is upright: a one-pixel slant at this size makes
// T, Y and R unreadable. Every skin draws it from these glyphs.
namespace PixelGlyphs {

constexpr int kGlyphHeight = 5;
constexpr int kSpacing = 1;

// One glyph: five rows of '#' (ink) and '.' (blank); every row has the glyph's width.
struct Glyph {
    char character;
    std::array<const char*, kGlyphHeight> rows;
    int Width() const { return static_cast<int>(std::strlen(rows[0])); }
};

// The glyph of a Latin-1 character, letters in either case as capitals; null where the font has
// none (the character 0 included).
const Glyph* Find(char latin1);
// The glyph drawn for a character: a character the font lacks takes the place of a blank.
const Glyph& For(char latin1);
// Width of the Latin-1 text as drawn; 0 for an empty text.
int TextWidth(std::string_view latin1);

// Calls ink(x, y) for every ink pixel of the text drawn with its top-left corner at (x, y); `text`
// is any range of characters and `toLatin1` reads one of them as Latin-1 (0 for one outside it).
template <class Text, class ToLatin1, class Ink>
void ForEachInk(const Text& text, int x, int y, ToLatin1 toLatin1, Ink ink)
{
    int left = x;
    for (const auto character : text) {
        const Glyph& glyph = For(toLatin1(character));
        for (int row = 0; row < kGlyphHeight; ++row) {
            const char* cells = glyph.rows[static_cast<std::size_t>(row)];
            for (int column = 0; cells[column] != '\0'; ++column) {
                if (cells[column] == '#')
                    ink(left + column, y + row);
            }
        }
        left += glyph.Width() + kSpacing;
    }
}

} // namespace PixelGlyphs

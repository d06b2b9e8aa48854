/*
 * Draws text in a bitmap font of capitals, digits and a few marks, each glyph stored as five
 * strings of '#' and '.' whose length is its width. GlyphFor folds lower case to capitals and
 * finds the glyph by linear search, falling back to a two-pixel blank. TextWidth and Draw share
 * those widths and the one-pixel spacing, so the width reported matches how far Draw advances.
 * Draw sets only ink pixels that fall inside the clip and leaves blank cells as they were.
 */
#include "SpeechFont.h"

#include "gdi/Surface.h"

#include <array>
#include <cstring>

namespace SpeechFont {
namespace {

// One glyph: five rows of '#' (ink) and '.' (blank); every row has the glyph's width.
struct Glyph {
    char character;
    std::array<const char*, kGlyphHeight> rows;
    // The width comes from the first row alone, which is why every row of a glyph must have the
    // same length.
    int Width() const { return static_cast<int>(std::strlen(rows[0])); }
};

constexpr Glyph kBlank{' ', {"..", "..", "..", "..", ".."}};

// 44 entries: the blank, 26 letters, 10 digits and 7 marks.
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

const Glyph& GlyphFor(char character)
{
    // Only ASCII 'a' to 'z' are folded; any other character has to match a glyph exactly.
    const char wanted = (character >= 'a' && character <= 'z') ? static_cast<char>(character - 'a' + 'A') : character;
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.character == wanted)
            return glyph;
    }
    // An unknown character still takes the blank's two pixels, so it leaves a gap rather than
    // vanishing.
    return kBlank;
}

// The clip's right and bottom edges are exclusive.
bool Inside(const gdi::Rect& clip, int x, int y)
{
    return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
}

} // namespace

int TextWidth(std::string_view text)
{
    if (text.empty())
        return 0;
    int width = 0;
    for (char character : text)
        width += GlyphFor(character).Width() + kSpacing;
    // The spacing after the last glyph is dropped: "A." is (3 + 1) + (1 + 1) - 1 = 5 pixels.
    return width - kSpacing;
}

void Draw(gdi::Surface& target, int x, int y, std::string_view text, gdi::ColorRef colour, const gdi::Rect& clip)
{
    int left = x;
    for (char character : text) {
        const Glyph& glyph = GlyphFor(character);
        for (int row = 0; row < kGlyphHeight; ++row) {
            const char* cells = glyph.rows[static_cast<std::size_t>(row)];
            // Each row's terminating '\0' ends the columns, so narrow glyphs such as '.' take one
            // column.
            for (int column = 0; cells[column] != '\0'; ++column) {
                // Pixels outside the clip are skipped one by one, so a glyph at the edge can be
                // drawn in part.
                if (cells[column] == '#' && Inside(clip, left + column, y + row))
                    target.SetPixel(left + column, y + row, colour);
            }
        }
        // The pen advances even for clipped glyphs, so later glyphs keep their places.
        left += glyph.Width() + kSpacing;
    }
}

} // namespace SpeechFont

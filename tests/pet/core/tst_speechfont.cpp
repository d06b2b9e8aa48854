/*
 * Checks PixelGlyphs. Find looks up a character's glyph, returning null when the font lacks it and
 * the capital's glyph for a lower-case letter. For falls back to the blank. TextWidth adds the
 * glyph widths plus one blank column between neighbours.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/PixelGlyphs.h"

#include <string_view>

int main()
{
    CoreCheck::Case("letters in either case are the same capitals", [] {
        for (char c = 'a'; c <= 'z'; ++c)
            CHECK(PixelGlyphs::Find(c) != nullptr && PixelGlyphs::Find(c) == PixelGlyphs::Find(static_cast<char>(c - 32)));
    });

    CoreCheck::Case("a character the font lacks is drawn as a blank", [] {
        for (char c : {'\0', '#', '\xE9'}) {
            CHECK(PixelGlyphs::Find(c) == nullptr);
            CHECK(PixelGlyphs::For(c).character == ' ' && PixelGlyphs::For(c).Width() == PixelGlyphs::Find(' ')->Width());
        }
    });

    CoreCheck::Case("a text is as wide as its glyphs with one blank column between them", [] {
        CHECK_EQ(PixelGlyphs::TextWidth(""), 0);
        CHECK_EQ(PixelGlyphs::TextWidth("I"), 3);
        // Two 3-wide "I" glyphs plus one gap column: 3+1+3 = 7.
        CHECK_EQ(PixelGlyphs::TextWidth("II"), 7);
        CHECK_EQ(PixelGlyphs::TextWidth("hi"), PixelGlyphs::TextWidth("HI"));
    });
    return CoreCheck::Finish();
}

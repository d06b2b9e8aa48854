/*
 * Maps picture characters to colours and back through one ten-entry palette, so Make can turn rows
 * of text into a surface and Rows can turn a surface back into text that a test compares.
 */
#include "tests/pet/gdi/SurfaceText.h"

#include <array>
#include <utility>

namespace SurfaceText {

namespace {

using gdi::Rgb;

const std::array<std::pair<char, gdi::ColorRef>, 10> kPalette{{
    {'.', Rgb(255, 255, 255)},
    {'#', Rgb(0, 0, 0)},
    {'R', Rgb(255, 0, 0)},
    {'G', Rgb(0, 255, 0)},
    {'B', Rgb(0, 0, 255)},
    {'Y', Rgb(255, 255, 0)},
    {'C', Rgb(0, 255, 255)},
    {'M', Rgb(255, 0, 255)},
    {'S', Rgb(106, 106, 98)},
    {'I', Rgb(65, 49, 57)},
}};

} // namespace

gdi::ColorRef ColourOf(QChar symbol)
{
    for (const auto& [character, colour] : kPalette)
        if (symbol == QChar(character))
            return colour;
    // An unknown symbol gets a colour outside the palette, which Rows then shows as '?'.
    return Rgb(1, 2, 3);
}

QChar SymbolOf(gdi::ColorRef colour)
{
    for (const auto& [character, known] : kPalette)
        if (colour == known)
            return QChar(character);
    return QChar('?');
}

gdi::Surface Make(const QStringList& rows, gdi::PixelFormat format)
{
    // Width comes from the first row and height from the row count; an empty list gives a 0 by 0
    // surface.
    const int width = rows.isEmpty() ? 0 : static_cast<int>(rows.first().size());
    gdi::Surface surface(width, static_cast<int>(rows.size()), format);
    // Each pixel goes through SetPixel, so on a monochrome surface the surface itself decides
    // which colours become white or black.
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < width; ++x)
            surface.SetPixel(x, y, ColourOf(rows[y][x]));
    return surface;
}

QStringList Rows(const gdi::Surface& surface)
{
    QStringList rows;
    for (int y = 0; y < surface.height(); ++y) {
        QString row;
        for (int x = 0; x < surface.width(); ++x)
            row += SymbolOf(surface.Pixel(x, y));
        rows << row;
    }
    return rows;
}

} // namespace SurfaceText

#pragma once

#include "gdi/GdiTypes.h"

#include <QColor>

// The two fixed colours that give the stage its two-tone look.
namespace PetColours {

constexpr gdi::ColorRef kStage = gdi::Rgb(106, 106, 98);
constexpr gdi::ColorRef kInk = gdi::Rgb(65, 49, 57);

inline QColor ToQColor(gdi::ColorRef colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline const QColor Stage = ToQColor(kStage);
inline const QColor Ink = ToQColor(kInk);

} // namespace PetColours

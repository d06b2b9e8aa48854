#pragma once

#include "pet/core/PetColours.h"

#include <QColor>

// The stage's two colours as Qt's.
namespace StageColours {

inline QColor ToQColor(gdi::ColorRef colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline const QColor Stage = ToQColor(PetColours::kStage);
inline const QColor Ink = ToQColor(PetColours::kInk);

} // namespace StageColours

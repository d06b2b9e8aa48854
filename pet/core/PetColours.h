#pragma once

#include "pet/gdi/GdiTypes.h"

// The two fixed colours that give the stage its two-tone look.
namespace PetColours {

constexpr gdi::ColorRef kStage = gdi::Rgb(106, 106, 98);
constexpr gdi::ColorRef kInk = gdi::Rgb(65, 49, 57);

} // namespace PetColours

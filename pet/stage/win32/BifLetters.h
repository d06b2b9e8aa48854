#pragma once

#include "pet/stage/win32/SceneWord.h"

#include <optional>

// The word "BIF" as the system's font renderer draws it in the designer's font, as a mask of ink.
namespace BifLetters {

// Nothing where the renderer cannot draw it.
std::optional<SceneWord::Letters> Render();

} // namespace BifLetters

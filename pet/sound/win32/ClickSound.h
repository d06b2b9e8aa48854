#pragma once

#include <string>
#include <vector>

// The care buttons' click: "click.wav" from the current folder, else from beside the program; a
// file that cannot be played counts as absent. Without one, the system's default sound (where
// there is none, as under wine without a sound scheme, the bell). Files are found, named and
// read by the system's own calls: the C++ library's paths and streams would bring its whole
// locale machinery into the program, twice the rest of it.
namespace ClickSound {

enum class Sound { File, DefaultSound };

// The folders looked in, in order.
std::vector<std::wstring> Folders();
// Whether the file is a wave the system plays, judged as on Linux (core/ClickWave.h).
bool IsPlayable(const std::wstring& file);

// Starts the click without waiting for it; a new click cuts the one still playing.
Sound Play();

} // namespace ClickSound

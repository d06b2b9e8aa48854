#pragma once

#include <filesystem>
#include <vector>

// Where "click.wav" is found: looked up afresh at every click in a list of folders that each
// skin gives in its order (the current folder first). Paths are the file system's own bytes, so
// a folder whose name is in no particular encoding still finds its click.
namespace ClickSoundLookup {

inline constexpr const char* kName = "click.wav";

// Every existing "click.wav" in the folders, absolute and each named once, in the folders' order.
std::vector<std::filesystem::path> Candidates(const std::vector<std::filesystem::path>& folders);

} // namespace ClickSoundLookup

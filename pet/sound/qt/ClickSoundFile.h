#pragma once

#include <filesystem>
#include <vector>

// Where this program looks for "click.wav", afresh at every click: first the current directory,
// then beside the program, then the data folder of an installed program (share/quibblon, found
// from the program's own folder, so an installed tree can be moved as a whole).
namespace ClickSoundFile {

// Every existing "click.wav", absolute and each named once, in lookup order.
std::vector<std::filesystem::path> Candidates();

// The first of the candidates; empty when there is none.
std::filesystem::path Find();

} // namespace ClickSoundFile

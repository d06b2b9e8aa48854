#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

// Where "click.wav" is found: looked up afresh at every click in a list of folders that each
// skin gives in its order (the current folder first). Paths are the file system's own bytes, so
// a folder whose name is in no particular encoding still finds its click.
namespace ClickSoundLookup {

inline constexpr const char* kName = "click.wav";

// Every existing "click.wav" in the folders, absolute and each named once, in the folders' order.
std::vector<std::filesystem::path> Candidates(const std::vector<std::filesystem::path>& folders);

// The same rule for any kind of name: `fileIn(folder)` gives the absolute, normal name of
// "click.wav" in a folder (nothing when it has none), `isFile(name)` whether that is a file. The
// Windows skin asks the system itself, and carries no std::filesystem.
template <class Name, class FileIn, class IsFile>
std::vector<Name> CandidatesIn(const std::vector<Name>& folders, FileIn fileIn, IsFile isFile)
{
    std::vector<Name> found;
    for (const Name& folder : folders) {
        const std::optional<Name> file = fileIn(folder);
        if (!file || !isFile(*file))
            continue;
        if (std::ranges::find(found, *file) == found.end())
            found.push_back(*file);
    }
    return found;
}

} // namespace ClickSoundLookup

/*
 * Lists the places a "click.wav" may be, afresh at each call: the current folder, then the
 * program's folder, then the data folder found from the program's folder. The shared lookup turns
 * that list into existing files, and Find keeps only the first. A file added or removed between
 * clicks is therefore seen at the next one.
 */
#include "pet/sound/qt/ClickSoundFile.h"

#include "pet/core/ClickSoundLookup.h"

#include <system_error>

#ifndef QUIBBLON_DATA_FROM_PROGRAM
#error "QUIBBLON_DATA_FROM_PROGRAM: the data folder's path relative to the program's folder"
#endif

namespace ClickSoundFile {
namespace {

// The program's folder as the kernel names it: its bytes exactly, whatever their encoding.
std::filesystem::path ProgramFolder()
{
    std::error_code error;
    // When the link cannot be read, the empty path makes Candidates skip both folders that depend
    // on the program.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace

std::vector<std::filesystem::path> Candidates()
{
    std::error_code error;
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error)
        folders.push_back(current);
    const std::filesystem::path program = ProgramFolder();
    if (!program.empty()) {
        folders.push_back(program);
        // lexically_normal folds any "." and ".." steps of the relative data path by text alone,
        // without asking the disk.
        folders.push_back((program / QUIBBLON_DATA_FROM_PROGRAM).lexically_normal());
    }
    return ClickSoundLookup::Candidates(folders);
}

std::filesystem::path Find()
{
    const std::vector<std::filesystem::path> found = Candidates();
    return found.empty() ? std::filesystem::path() : found.front();
}

} // namespace ClickSoundFile

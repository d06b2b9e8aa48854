/*
 * Gives the generic CandidatesIn lookup its std::filesystem callbacks, with errors reported
 * through error codes rather than exceptions.
 */
#include "pet/core/ClickSoundLookup.h"

#include <system_error>

namespace ClickSoundLookup {

std::vector<std::filesystem::path> Candidates(const std::vector<std::filesystem::path>& folders)
{
    return CandidatesIn(
        folders,
        [](const std::filesystem::path& folder) -> std::optional<std::filesystem::path> {
            std::error_code error;
            // lexically_normal makes "dir/./click.wav" and "dir/click.wav" one name, so a folder
            // listed twice is found once; a failed absolute() skips the folder.
            const std::filesystem::path file = std::filesystem::absolute(folder / kName, error).lexically_normal();
            if (error)
                return std::nullopt;
            return file;
        },
        [](const std::filesystem::path& file) {
            std::error_code error;
            return std::filesystem::is_regular_file(file, error) && !error;
        });
}

} // namespace ClickSoundLookup

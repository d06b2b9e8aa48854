#include "pet/core/ClickSoundLookup.h"

#include <algorithm>
#include <system_error>

namespace ClickSoundLookup {

std::vector<std::filesystem::path> Candidates(const std::vector<std::filesystem::path>& folders)
{
    std::vector<std::filesystem::path> found;
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        const std::filesystem::path file = std::filesystem::absolute(folder / kName, error).lexically_normal();
        if (error || !std::filesystem::is_regular_file(file, error))
            continue;
        if (std::ranges::find(found, file) == found.end())
            found.push_back(file);
    }
    return found;
}

} // namespace ClickSoundLookup

/*
 * Adapts a file or a std::istream to the positioned byte reader that IsPlayableIn expects, so the
 * WAVE checks themselves stay in the header.
 */
#include "pet/core/ClickWave.h"

#include <fstream>
#include <istream>
#include <system_error>

bool ClickWave::IsPlayable(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    return !error && stream && IsPlayable(stream, size);
}

bool ClickWave::IsPlayable(std::istream& bytes, std::uint64_t size)
{
    return IsPlayableIn(
        [&bytes](std::uint64_t at, unsigned char* into, std::size_t count) {
            // Clearing drops any fail or eof state left by an earlier short read, since seekg and
            // read do nothing on a failed stream.
            bytes.clear();
            bytes.seekg(static_cast<std::streamoff>(at));
            bytes.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
            return bytes.gcount() == static_cast<std::streamsize>(count);
        },
        size);
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>

// Whether a "click.wav" is a sound both skins' players take: a RIFF WAVE of plain PCM, one or
// two channels of 8 or 16 bits, whose "data" chunk follows its "fmt " chunk, holds some sound and
// lies wholly inside the file. Judged once, here, so that a file counts alike on Linux and on
// Windows: anything else counts as absent and the click goes on to the next place. Windows' own
// player would take a cut-short file and play nothing, with no default sound after it.
class ClickWave {
public:
    static bool IsPlayable(const std::filesystem::path& file);
    // The same for a file's bytes in a stream, `size` bytes long.
    static bool IsPlayable(std::istream& bytes, std::uint64_t size);

private:
    struct Chunk {
        char id[4] = {};
        std::uint64_t at = 0;     // where its contents begin
        std::uint64_t length = 0; // as its header claims
    };
    static bool ReadChunk(std::istream& bytes, std::uint64_t at, Chunk& chunk);
    static bool IsPlayableFormat(std::istream& bytes, const Chunk& fmt, std::uint64_t size);
};

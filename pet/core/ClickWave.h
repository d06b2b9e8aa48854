#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iosfwd>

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
    // The rule itself, over any reader of a file `size` bytes long: `read(at, into, count)` reads
    // exactly `count` bytes from `at` or answers false. The Windows skin reads with the system's
    // own calls, and so carries none of the C++ library's streams.
    template <class Read>
    static bool IsPlayableIn(Read read, std::uint64_t size);

private:
    static constexpr std::uint16_t kPcm = 1;
    static constexpr std::uint64_t kRiffHeader = 12;
    static constexpr std::uint64_t kChunkHeader = 8;
    static constexpr std::uint64_t kPcmFormatLength = 16;

    struct Chunk {
        char id[4] = {};
        std::uint64_t at = 0;     // where its contents begin
        std::uint64_t length = 0; // as its header claims
    };
    template <class Read>
    static bool ReadChunk(Read& read, std::uint64_t at, Chunk& chunk);
    template <class Read>
    static bool IsPlayableFormat(Read& read, const Chunk& fmt, std::uint64_t size);

    static std::uint32_t U32(const unsigned char* bytes)
    {
        return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    }
    static std::uint16_t U16(const unsigned char* bytes) { return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)); }
};

template <class Read>
bool ClickWave::IsPlayableIn(Read read, std::uint64_t size)
{
    std::array<unsigned char, kRiffHeader> riff{};
    if (size < kRiffHeader || !read(0, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0
        || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return false;
    bool playableFormat = false;
    Chunk chunk;
    for (std::uint64_t at = kRiffHeader; ReadChunk(read, at, chunk); at = chunk.at + chunk.length + (chunk.length & 1)) {
        if (std::memcmp(chunk.id, "fmt ", 4) == 0)
            playableFormat = IsPlayableFormat(read, chunk, size);
        else if (std::memcmp(chunk.id, "data", 4) == 0)
            return playableFormat && chunk.length > 0 && chunk.at + chunk.length <= size;
    }
    return false;
}

template <class Read>
bool ClickWave::ReadChunk(Read& read, std::uint64_t at, Chunk& chunk)
{
    std::array<unsigned char, kChunkHeader> header{};
    if (!read(at, header.data(), header.size()))
        return false;
    std::memcpy(chunk.id, header.data(), 4);
    chunk.at = at + kChunkHeader;
    chunk.length = U32(header.data() + 4);
    return true;
}

template <class Read>
bool ClickWave::IsPlayableFormat(Read& read, const Chunk& fmt, std::uint64_t size)
{
    std::array<unsigned char, kPcmFormatLength> format{};
    if (fmt.length < kPcmFormatLength || fmt.at + kPcmFormatLength > size || !read(fmt.at, format.data(), format.size()))
        return false;
    const std::uint16_t tag = U16(format.data());
    const std::uint16_t channels = U16(format.data() + 2);
    const std::uint32_t rate = U32(format.data() + 4);
    const std::uint16_t bits = U16(format.data() + 14);
    return tag == kPcm && (channels == 1 || channels == 2) && rate > 0 && (bits == 8 || bits == 16);
}

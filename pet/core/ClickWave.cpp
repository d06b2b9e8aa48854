#include "pet/core/ClickWave.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint64_t kRiffHeader = 12;
constexpr std::uint64_t kChunkHeader = 8;
constexpr std::uint64_t kPcmFormatLength = 16;

std::uint32_t U32(const unsigned char* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint16_t U16(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

template <std::size_t N>
bool ReadAt(std::istream& stream, std::uint64_t at, std::array<unsigned char, N>& bytes)
{
    stream.clear();
    stream.seekg(static_cast<std::streamoff>(at));
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(N));
    return stream.gcount() == static_cast<std::streamsize>(N);
}

} // namespace

bool ClickWave::IsPlayable(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream stream(file, std::ios::binary);
    return !error && stream && IsPlayable(stream, size);
}

bool ClickWave::IsPlayable(std::istream& bytes, std::uint64_t size)
{
    std::array<unsigned char, kRiffHeader> riff{};
    if (size < kRiffHeader || !ReadAt(bytes, 0, riff) || std::memcmp(riff.data(), "RIFF", 4) != 0
        || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return false;
    bool playableFormat = false;
    Chunk chunk;
    for (std::uint64_t at = kRiffHeader; ReadChunk(bytes, at, chunk); at = chunk.at + chunk.length + (chunk.length & 1)) {
        if (std::memcmp(chunk.id, "fmt ", 4) == 0)
            playableFormat = IsPlayableFormat(bytes, chunk, size);
        else if (std::memcmp(chunk.id, "data", 4) == 0)
            return playableFormat && chunk.length > 0 && chunk.at + chunk.length <= size;
    }
    return false;
}

bool ClickWave::ReadChunk(std::istream& bytes, std::uint64_t at, Chunk& chunk)
{
    std::array<unsigned char, kChunkHeader> header{};
    if (!ReadAt(bytes, at, header))
        return false;
    std::memcpy(chunk.id, header.data(), 4);
    chunk.at = at + kChunkHeader;
    chunk.length = U32(header.data() + 4);
    return true;
}

bool ClickWave::IsPlayableFormat(std::istream& bytes, const Chunk& fmt, std::uint64_t size)
{
    std::array<unsigned char, kPcmFormatLength> format{};
    if (fmt.length < kPcmFormatLength || fmt.at + kPcmFormatLength > size || !ReadAt(bytes, fmt.at, format))
        return false;
    const std::uint16_t tag = U16(format.data());
    const std::uint16_t channels = U16(format.data() + 2);
    const std::uint32_t rate = U32(format.data() + 4);
    const std::uint16_t bits = U16(format.data() + 14);
    return tag == kPcm && (channels == 1 || channels == 2) && rate > 0 && (bits == 8 || bits == 16);
}

/*
 * Checks ClickWave::IsPlayable, which decides whether a click file is a wave the program can play.
 * The Wave builder assembles RIFF bytes chunk by chunk, and each table row pairs such bytes with
 * the expected answer. Every row is tested twice: once from an in-memory stream with its size, and
 * once from a file written into a Scratch folder. Both answers must match the row. The rows
 * expected playable all hold PCM at 8 or 16 bits, one or two channels and a nonzero rate, with the
 * format chunk before the data chunk and all of the data inside the bytes.
 */
#include "tests/pet/core/CoreCheck.h"
#include "pet/core/ClickWave.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A wave's bytes, chunk by chunk, little-endian as RIFF has it.
class Wave {
public:
    // Appends exactly four characters of the tag; each method returns the builder so calls chain.
    Wave& Tag(const char* tag)
    {
        bytes.append(tag, 4);
        return *this;
    }
    // Low byte first, then high, so 0x1234 is written as 34 12.
    Wave& U16(std::uint16_t value)
    {
        bytes.push_back(static_cast<char>(value & 0xFF));
        bytes.push_back(static_cast<char>(value >> 8));
        return *this;
    }
    Wave& U32(std::uint32_t value)
    {
        // The low half goes first, then the high, giving four little-endian bytes: 22050, which is
        // 0x5622, is written 22 56 00 00.
        return U16(static_cast<std::uint16_t>(value & 0xFFFF)).U16(static_cast<std::uint16_t>(value >> 16));
    }
    // The RIFF size field is left 0, and the rows expected playable show that a zero there does
    // not make a file unplayable.
    Wave& Riff() { return Tag("RIFF").U32(0).Tag("WAVE"); }
    Wave& Format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                 std::uint32_t length = 16)
    {
        // Bytes per sample frame as the format chunk carries it: 2 channels at 16 bits give 4, and
        // the byte rate written next is the rate times that, 44100 × 4 = 176400.
        const std::uint16_t frame = static_cast<std::uint16_t>(channels * bits / 8);
        Tag("fmt ").U32(length).U16(tag).U16(channels).U32(rate).U32(rate * frame).U16(frame).U16(bits);
        // A declared length above 16, such as 18 or 40, is padded with zero bytes so the chunk
        // holds what it claims. A length below 16 still writes all 16 bytes, and the "too short"
        // row trims them back with Cut.
        for (std::uint32_t extra = 16; extra < length; ++extra)
            bytes.push_back('\0');
        return *this;
    }
    Wave& Pcm16Mono() { return Format(1, 1, 22050, 16); }
    // A "data" chunk that claims `claimed` bytes and holds `held` of them.
    Wave& Data(std::uint32_t claimed, std::uint32_t held)
    {
        Tag("data").U32(claimed);
        // Unlike Other, the sound is not padded to an even length, so a data chunk ends exactly
        // where its content does.
        bytes.append(held, '\x10');
        return *this;
    }
    Wave& Other(const char* tag, std::uint32_t length)
    {
        Tag(tag).U32(length);
        // An odd length gets one pad byte after its content, as RIFF chunks do. A LIST of 7
        // therefore takes 8 bytes, and the next chunk starts on an even offset.
        bytes.append(length + (length & 1), 'x');
        return *this;
    }
    Wave& Cut(std::size_t size)
    {
        // Truncates the bytes at an offset counted from the very start of the wave.
        bytes.resize(size);
        return *this;
    }
    std::string bytes;
};

// A folder of the test's own, removed at the end.
struct Scratch {
    // The random number makes it unlikely that two runs share a folder; the destructor removes it
    // with its contents.
    fs::path root = fs::temp_directory_path() / ("clickwave-" + std::to_string(std::random_device{}()));
    Scratch() { fs::create_directories(root); }
    ~Scratch() { fs::remove_all(root); }
};

} // namespace

int main()
{
    CoreCheck::Case("a click file is playable only as PCM with its sound wholly inside the file", [] {
        struct Row {
            const char* rule;
            std::string bytes;
            bool playable;
        };
        // The RIFF header takes 12 bytes and the 16-byte format chunk with its header 24 more. The
        // data header therefore fills bytes 36 to 43, and the sound starts at 44. Cut(30) stops
        // inside the format chunk, Cut(40) inside the data header, and Cut(34) in the "too short"
        // row keeps 14 format bytes.
        const Row rows[] = {
            {"16-bit mono", Wave().Riff().Pcm16Mono().Data(2000, 2000).bytes, true},
            {"8-bit mono", Wave().Riff().Format(1, 1, 11025, 8).Data(100, 100).bytes, true},
            {"16-bit stereo", Wave().Riff().Format(1, 2, 44100, 16).Data(400, 400).bytes, true},
            {"8-bit stereo", Wave().Riff().Format(1, 2, 8000, 8).Data(64, 64).bytes, true},
            {"a format chunk with its size field", Wave().Riff().Format(1, 1, 22050, 16, 18).Data(8, 8).bytes, true},
            {"other chunks before, an odd one padded", Wave().Riff().Other("LIST", 7).Pcm16Mono().Other("fact", 4).Data(8, 8).bytes, true},
            {"bytes after the sound", Wave().Riff().Pcm16Mono().Data(8, 8).Other("LIST", 20).bytes, true},
            {"a header with no sound (44 bytes)", Wave().Riff().Pcm16Mono().Data(0, 0).bytes, false},
            {"a 44-byte header claiming sound", Wave().Riff().Pcm16Mono().Data(2000, 0).bytes, false},
            {"sound claimed longer than the file", Wave().Riff().Pcm16Mono().Data(2000, 1000).bytes, false},
            {"sound one byte short", Wave().Riff().Pcm16Mono().Data(2000, 1999).bytes, false},
            {"the largest length a chunk can claim", Wave().Riff().Pcm16Mono().Data(0xFFFFFFFF, 100).bytes, false},
            {"floating-point samples", Wave().Riff().Format(3, 1, 22050, 32).Data(8, 8).bytes, false},
            {"ADPCM", Wave().Riff().Format(2, 1, 22050, 4).Data(8, 8).bytes, false},
            {"an extensible format", Wave().Riff().Format(0xFFFE, 2, 44100, 16, 40).Data(8, 8).bytes, false},
            {"24-bit PCM", Wave().Riff().Format(1, 1, 44100, 24).Data(9, 9).bytes, false},
            {"32-bit PCM", Wave().Riff().Format(1, 2, 44100, 32).Data(8, 8).bytes, false},
            {"three channels", Wave().Riff().Format(1, 3, 44100, 16).Data(6, 6).bytes, false},
            {"no channels", Wave().Riff().Format(1, 0, 44100, 16).Data(8, 8).bytes, false},
            {"no sample rate", Wave().Riff().Format(1, 1, 0, 16).Data(8, 8).bytes, false},
            {"a format chunk too short", Wave().Riff().Format(1, 1, 22050, 16, 14).Cut(34).Data(8, 8).bytes, false},
            {"the sound before its format", Wave().Riff().Data(8, 8).Pcm16Mono().bytes, false},
            {"no format", Wave().Riff().Data(8, 8).bytes, false},
            {"no sound chunk", Wave().Riff().Pcm16Mono().bytes, false},
            {"cut inside the format", Wave().Riff().Pcm16Mono().Data(8, 8).Cut(30).bytes, false},
            {"cut inside the sound's header", Wave().Riff().Pcm16Mono().Data(8, 8).Cut(40).bytes, false},
            {"not RIFF", Wave().Tag("RIFX").U32(0).Tag("WAVE").Pcm16Mono().Data(8, 8).bytes, false},
            {"RIFF but not WAVE", Wave().Tag("RIFF").U32(0).Tag("AVI ").Pcm16Mono().Data(8, 8).bytes, false},
            {"RIFF alone", "RIFF", false},
            {"words", "RIFF, and then no sound at all", false},
            {"empty", "", false},
        };
        Scratch scratch;
        for (const Row& row : rows) {
            // The stream form is given the byte count directly rather than reading the length from
            // the stream.
            std::istringstream stream(row.bytes);
            const bool fromBytes = ClickWave::IsPlayable(stream, row.bytes.size());
            const fs::path file = scratch.root / "click.wav";
            // Binary mode writes every byte unchanged, and each row truncates and rewrites the
            // same file.
            std::ofstream(file, std::ios::binary) << row.bytes;
            const bool fromFile = ClickWave::IsPlayable(file);
            // The || stops at the first mismatch, so when the stream check fails the file check is
            // not reported for that row.
            if (!CHECK_EQ(fromBytes, row.playable) || !CHECK_EQ(fromFile, row.playable))
                std::printf("  in \"%s\"\n", row.rule);
        }
    });

    CoreCheck::Case("a missing file or a folder is not playable", [] {
        Scratch scratch;
        // Given a path, a missing file and a directory both come back false.
        CHECK(!ClickWave::IsPlayable(scratch.root / "missing.wav"));
        CHECK(!ClickWave::IsPlayable(scratch.root));
    });
    return CoreCheck::Finish();
}

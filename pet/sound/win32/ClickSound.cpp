#include "pet/sound/win32/ClickSound.h"

#include "pet/core/ClickSoundChoice.h"
#include "pet/core/ClickSoundLookup.h"

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace ClickSound {
namespace {

std::uint32_t U32(const unsigned char* bytes)
{
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint16_t U16(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::filesystem::path ProgramFolder()
{
    std::array<wchar_t, MAX_PATH> path{};
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return std::filesystem::path(std::wstring(path.data(), length)).parent_path();
}

bool PlayFile(const std::filesystem::path& file)
{
    // Given in full, with no default: a file that fails to play falls through to the next choice.
    return sndPlaySoundW(file.c_str(), SND_ASYNC | SND_NODEFAULT) != FALSE;
}

} // namespace

std::vector<std::filesystem::path> Folders()
{
    std::error_code error;
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error)
        folders.push_back(current);
    folders.push_back(ProgramFolder());
    return folders;
}

bool IsPlayable(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::array<unsigned char, 4096> bytes{};
    stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto size = static_cast<std::size_t>(stream.gcount());
    if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    bool pcm = false;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::uint32_t length = U32(bytes.data() + at + 4);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && at + 8 + 16 <= size) {
            const std::uint16_t format = U16(bytes.data() + at + 8);
            const std::uint16_t channels = U16(bytes.data() + at + 10);
            pcm = format == WAVE_FORMAT_PCM && channels > 0;
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            return pcm && length > 0;
        }
        at += 8 + length + (length & 1);
    }
    return false;
}

Sound Play()
{
    // Each file by its full name: given the bare name, the system would look beside the program
    // before it looks in the current folder.
    const ClickSoundChoice::Player player{
        [](const std::filesystem::path& file) { return IsPlayable(file) && PlayFile(file); },
        // The system's default sound: where it has none (wine without a sound scheme), the bell.
        [] { return MessageBeep(MB_OK) != FALSE; },
        [] { MessageBeep(0xFFFFFFFF); },
    };
    const ClickSoundChoice::Played played = ClickSoundChoice::Play(ClickSoundLookup::Candidates(Folders()), player);
    return played.sound == ClickSoundChoice::Sound::File ? Sound::File : Sound::DefaultSound;
}

} // namespace ClickSound

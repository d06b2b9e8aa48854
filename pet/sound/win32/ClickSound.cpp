#include "pet/sound/win32/ClickSound.h"

#include "pet/core/ClickSoundChoice.h"
#include "pet/core/ClickSoundLookup.h"
#include "pet/core/ClickWave.h"

#include <windows.h>

#include <mmsystem.h>

#include <array>

namespace ClickSound {
namespace {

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
    return ClickWave::IsPlayable(file);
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

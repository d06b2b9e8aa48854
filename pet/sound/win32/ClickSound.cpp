#include "pet/sound/win32/ClickSound.h"

#include "pet/core/BasicClickSoundChoice.h"
#include "pet/core/ClickSoundLookup.h"
#include "pet/core/ClickWave.h"

#include <windows.h>

#include <mmsystem.h>

#include <optional>
#include <string_view>

namespace ClickSound {
namespace {

using Choice = BasicClickSoundChoice<std::wstring>;

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// A folder of the program's, up to and with the last separator ("C:\Pet\" of "C:\Pet\QUIBBLON.exe").
std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) >= path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    while (!path.empty() && !IsSeparator(path.back()))
        path.pop_back();
    return path;
}

std::optional<std::wstring> CurrentFolder()
{
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::wstring path(needed, L'\0');
    const DWORD length = needed != 0 ? GetCurrentDirectoryW(needed, path.data()) : 0;
    if (length == 0 || length >= needed)
        return std::nullopt;
    path.resize(length);
    return path;
}

// The full name of click.wav in a folder, as the system resolves it (".", ".." and "/" made plain).
std::optional<std::wstring> FileIn(const std::wstring& folder)
{
    std::wstring name = folder;
    if (!name.empty() && !IsSeparator(name.back()))
        name += L'\\';
    for (const char* c = ClickSoundLookup::kName; *c != '\0'; ++c)
        name += static_cast<wchar_t>(*c);
    const DWORD needed = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    std::wstring full(needed, L'\0');
    const DWORD length = needed != 0 ? GetFullPathNameW(name.c_str(), needed, full.data(), nullptr) : 0;
    if (length == 0 || length >= needed)
        return std::nullopt;
    full.resize(length);
    return full;
}

bool IsFile(const std::wstring& name)
{
    const DWORD attributes = GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool ReadAt(HANDLE file, std::uint64_t at, unsigned char* into, std::size_t count)
{
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(at);
    place.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD read = 0;
    return ReadFile(file, into, static_cast<DWORD>(count), &read, &place) && read == count;
}

bool PlayFile(const std::wstring& file)
{
    // Given in full, with no default: a file that fails to play falls through to the next choice.
    return sndPlaySoundW(file.c_str(), SND_ASYNC | SND_NODEFAULT) != FALSE;
}

} // namespace

std::vector<std::wstring> Folders()
{
    std::vector<std::wstring> folders;
    if (const auto current = CurrentFolder())
        folders.push_back(*current);
    folders.push_back(ProgramFolder());
    return folders;
}

bool IsPlayable(const std::wstring& file)
{
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    const bool playable = GetFileSizeEx(handle, &size) != FALSE
        && ClickWave::IsPlayableIn(
                              [handle](std::uint64_t at, unsigned char* into, std::size_t count) {
                                  return ReadAt(handle, at, into, count);
                              },
                              static_cast<std::uint64_t>(size.QuadPart));
    CloseHandle(handle);
    return playable;
}

Sound Play()
{
    // Each file by its full name: given the bare name, the system would look beside the program
    // before it looks in the current folder.
    const Choice::Player player{
        [](const std::wstring& file) { return IsPlayable(file) && PlayFile(file); },
        // The system's default sound: where it has none (wine without a sound scheme), the bell.
        [] { return MessageBeep(MB_OK) != FALSE; },
        [] { MessageBeep(0xFFFFFFFF); },
    };
    const Choice::Played played = Choice::Play(ClickSoundLookup::CandidatesIn(Folders(), FileIn, IsFile), player);
    return played.sound == Choice::Sound::File ? Sound::File : Sound::DefaultSound;
}

} // namespace ClickSound

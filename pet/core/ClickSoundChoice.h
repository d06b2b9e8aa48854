#pragma once

#include <filesystem>
#include <functional>
#include <vector>

// Which sound a care click makes. A "click.wav" that the sound library cannot play (empty, cut
// short, no sound at all, unreadable) counts as absent, so the lookup goes on to the next place;
// when no place has one it can play, the desktop's default sound stands in, and where there is
// none either, the display's bell.
class ClickSoundChoice {
public:
    struct Player {
        std::function<bool(const std::filesystem::path& file)> playFile; // false: the library cannot play it
        std::function<bool()> playDefault;                                // false: no default sound here
        std::function<void()> beep;
    };

    enum class Sound { File, DefaultSound, Beep };
    struct Played {
        Sound sound = Sound::Beep;
        std::filesystem::path file; // the file played, for Sound::File
    };

    static Played Play(const std::vector<std::filesystem::path>& candidates, const Player& player);
};

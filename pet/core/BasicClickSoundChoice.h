#pragma once

#include <functional>
#include <vector>

// Which sound a care click makes. A "click.wav" that the sound library cannot play (empty, cut
// short, no sound at all, unreadable) counts as absent, so the lookup goes on to the next place;
// when no place has one it can play, the desktop's default sound stands in, and where there is
// none either, the display's bell. Written for any kind of file name: the Linux skin names files
// by std::filesystem::path (ClickSoundChoice), the Windows skin by plain UTF-16 text, so that a
// Windows program carries none of the C++ library's path and locale machinery.
template <class Name>
class BasicClickSoundChoice {
public:
    struct Player {
        std::function<bool(const Name& file)> playFile; // false: the library cannot play it
        std::function<bool()> playDefault;              // false: no default sound here
        std::function<void()> beep;
    };

    enum class Sound { File, DefaultSound, Beep };
    struct Played {
        Sound sound = Sound::Beep;
        Name file; // the file played, for Sound::File
    };

    static Played Play(const std::vector<Name>& candidates, const Player& player)
    {
        for (const Name& file : candidates) {
            if (player.playFile && player.playFile(file))
                return {Sound::File, file};
        }
        if (player.playDefault && player.playDefault())
            return {Sound::DefaultSound, {}};
        if (player.beep)
            player.beep();
        return {Sound::Beep, {}};
    }
};

/*
 * Tries the candidates in order and stops at the first the player takes, then the default sound,
 * then the bell; an unset callback counts as a refusal.
 */
#include "pet/core/ClickSoundChoice.h"

ClickSoundChoice::Played ClickSoundChoice::Play(const std::vector<std::filesystem::path>& candidates,
                                                const Player& player)
{
    for (const std::filesystem::path& file : candidates) {
        if (player.playFile && player.playFile(file))
            return {Sound::File, file};
    }
    if (player.playDefault && player.playDefault())
        return {Sound::DefaultSound, {}};
    if (player.beep)
        player.beep();
    return {Sound::Beep, {}};
}

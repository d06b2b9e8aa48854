#pragma once

#include "pet/core/SoundPlayer.h"

#include <functional>

// Counts clicks and lets a test look at the window at the moment the sound starts.
class FakeSound : public SoundPlayer {
public:
    void PlayClick() override
    {
        ++plays;
        if (onPlay)
            onPlay();
    }

    int plays = 0;
    std::function<void()> onPlay;
};

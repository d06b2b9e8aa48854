#pragma once

// Plays the care buttons' click. Playing never waits for the sound and a new click cuts the one
// still playing; without a sound device it plays nothing and still returns at once.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlayClick() = 0;
};

#pragma once

#include "pet/core/SoundPlayer.h"

#include <functional>

struct ca_context;

// Plays the click through libcanberra (opened at the first click), which plays on its own
// thread, so the call returns at once. Each click cancels the one before it by id. The first
// "click.wav" the library can play is heard; without one the sound theme's bell stands in, and
// where no theme has one (or no sound device exists), the fallback beep (the display's bell).
class CanberraSoundPlayer : public SoundPlayer {
public:
    using Beep = std::function<void()>;

    explicit CanberraSoundPlayer(Beep fallbackBeep);
    ~CanberraSoundPlayer() override;
    CanberraSoundPlayer(const CanberraSoundPlayer&) = delete;
    CanberraSoundPlayer& operator=(const CanberraSoundPlayer&) = delete;

    void PlayClick() override;

private:
    // Opened at the first click, so the start-up does not pay for the sound system.
    ca_context* Context();

    Beep beep;
    ca_context* context = nullptr;
    bool contextFailed = false;
};

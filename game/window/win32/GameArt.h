#pragma once

#include "game/rules/ScoreTokens.h"

#include <windows.h>

#include <array>

// The game's pictures as the program carries them, the art compiler's files unchanged: the
// background, the sixteen targets, the program icon and the mallet cursor.
class GameArt {
public:
    explicit GameArt(HINSTANCE instance);
    ~GameArt();
    GameArt(const GameArt&) = delete;
    GameArt& operator=(const GameArt&) = delete;

    HBITMAP Background() const { return background; }
    // Targets 1 to 16.
    HICON Target(int target) const { return targets.at(static_cast<std::size_t>(target - 1)); }
    HICON ProgramIcon() const { return icon; }
    HICON SmallIcon() const { return smallIcon; }
    HCURSOR Mallet() const { return mallet; }

private:
    HBITMAP background = nullptr;
    std::array<HICON, targetCount> targets{};
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR mallet = nullptr;
};

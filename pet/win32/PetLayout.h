#pragma once

#include "gdi/GdiTypes.h"

#include <array>

// The pet window's controls as designed, in twips, with their places in the pet's pixels at 15
// twips per pixel; the window keeps these places at every scale and grows them by whole steps.
// Stands in for the shared core's layout until the core is Qt-free.
namespace PetLayout {

constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

struct Point {
    int x = 0;
    int y = 0;
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

constexpr Box FromTwips(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

constexpr int kFaceWidth = 140;
constexpr int kFaceHeight = 170;

// picBtn(0..2): FEED, BEAT, CLEAN UP POOP.
constexpr std::array<Box, 3> kCareButtons{
    FromTwips(600, 2040, 240, 240),
    FromTwips(930, 2130, 240, 240),
    FromTwips(1260, 2055, 240, 240),
};
inline constexpr std::array<const char*, 3> kCareButtonTips{"FEED", "BEAT", "CLEAN UP POOP"};

// picBtnReset(0..1): QUIT, RESET. 976 twips is not a whole pixel; the platform places them at 65.
constexpr std::array<Box, 2> kSmallButtons{
    FromTwips(270, 976, 150, 150),
    FromTwips(1710, 976, 150, 150),
};
inline constexpr std::array<const char*, 2> kSmallButtonTips{"QUIT", "RESET"};

// picBox, the stage: 72 x 67 px.
constexpr Box kStage = FromTwips(480, 765, 1080, 1005);

// The stage's children, in stage pixels.
constexpr Box kBubble = FromTwips(0, 0, 1035, 210);
constexpr Point kSpeak{Pixels(120), Pixels(60)}; // in bubble pixels
constexpr Point kNibbet{Pixels(330), Pixels(210)};
constexpr Point kGlove{Pixels(30), Pixels(405)};
constexpr Point kCandy{Pixels(60), Pixels(570)};
constexpr Point kPoopTemplate{Pixels(735), Pixels(690)};
constexpr Point kBif{Pixels(60), Pixels(225)};
constexpr Box kBifSize = FromTwips(0, 0, 450, 195); // as designed, until the label fits its font

constexpr int kTimer1Period = 200;
constexpr int kTimer2Period = 1000;

} // namespace PetLayout

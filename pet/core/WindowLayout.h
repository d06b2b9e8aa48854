#pragma once

#include "pet/core/LayoutGeometry.h"

#include <array>
#include <string_view>

// The pet window's controls as designed, in twips, with their pixel places at 15 twips per
// pixel. The window keeps to these pixel places at every screen scale: the skin scales logical
// pixels to the screen itself, so a control never moves relative to the face picture.
namespace WindowLayout {

using LayoutGeometry::Point;
using LayoutGeometry::Rect;
using LayoutGeometry::Size;

constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }
constexpr Rect FromTwips(int left, int top, int width, int height)
{
    return Rect{Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

// The designed client size, before the start-up gives the window the size of its face picture.
constexpr Size kDesignedSize{Pixels(4050), Pixels(4155)};
// The face picture sets the window's size; the start-up cuts the window to the ellipse in it.
constexpr Size kFaceSize{140, 170};

// picBtn(0..2): FEED, BEAT, CLEAN UP POOP.
constexpr std::array<Rect, 3> kCareButtons{
    FromTwips(600, 2040, 240, 240),
    FromTwips(930, 2130, 240, 240),
    FromTwips(1260, 2055, 240, 240),
};
inline constexpr std::array<const char*, 3> kCareButtonTips{"FEED", "BEAT", "CLEAN UP POOP"};

// picBtnReset(0..1): QUIT, RESET. 976 twips is not a whole pixel; the platform places them at 65.
constexpr std::array<Rect, 2> kSmallButtons{
    FromTwips(270, 976, 150, 150),
    FromTwips(1710, 976, 150, 150),
};
inline constexpr std::array<const char*, 2> kSmallButtonTips{"QUIT", "RESET"};

// The buttons' names for assistive technology, in the order of their tips: the tips' words in
// sentence case, so that a screen reader says them as words rather than spelling out capitals.
inline constexpr std::array<const char*, 3> kCareButtonNames{"Feed", "Beat", "Clean up poop"};
inline constexpr std::array<const char*, 2> kSmallButtonNames{"Quit", "Reset"};

// The window's title, which the system's window list and accessibility show although no caption
// does, and the words of its popup menu (mnuSystemTray), the same in the tray's menu.
inline constexpr const char* kTitle = "QUIBBLON";
inline constexpr const char* kMenuAlwaysOnTop = "&Always on top";
inline constexpr const char* kMenuExit = "E&XIT";
inline constexpr const char* kMenuAbout = "&ABOUT QUIBBLON";
// The tray icon's tip: the title, followed by blanks as it has always been (kTrayTipWidth
// characters in all where the skin pads it; the Win32 record's field is blank to its end).
inline constexpr const char* kTrayTip = kTitle;
constexpr int kTrayTipWidth = 63;

// The name of the button whose tool tip is `tip`; empty for a tip no button has.
constexpr std::string_view ButtonName(std::string_view tip)
{
    for (std::size_t i = 0; i < kCareButtonTips.size(); ++i) {
        if (tip == kCareButtonTips[i])
            return kCareButtonNames[i];
    }
    for (std::size_t i = 0; i < kSmallButtonTips.size(); ++i) {
        if (tip == kSmallButtonTips[i])
            return kSmallButtonNames[i];
    }
    return {};
}

// picBox, the stage: 72 x 67 px.
constexpr Rect kStage = FromTwips(480, 765, 1080, 1005);
// The stage's name for assistive technology; its description says what shows on it (StageSight).
inline constexpr const char* kStageName = "Nibbet's stage";

// The stage's children, in stage pixels.
constexpr Rect kBubble = FromTwips(0, 0, 1035, 210);
constexpr Point kSpeak{Pixels(120), Pixels(60)}; // in bubble pixels
constexpr Point kNibbet{Pixels(330), Pixels(210)};
constexpr Point kGlove{Pixels(30), Pixels(405)};
constexpr Point kCandy{Pixels(60), Pixels(570)};
constexpr Point kPoopTemplate{Pixels(735), Pixels(690)};
constexpr Point kBif{Pixels(60), Pixels(225)};
constexpr Size kBifSize{Pixels(450), Pixels(195)}; // as designed, until the label fits its font

// The art store lies outside the face; only its pictures are used, so it keeps no controls.

constexpr int kTimer1Period = 200;
constexpr int kTimer2Period = 1000;

} // namespace WindowLayout

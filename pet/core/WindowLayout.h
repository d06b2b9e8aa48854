#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// The pet window's controls as designed, in twips, with their pixel places at 15 twips per
// pixel. The window keeps to these pixel places at every screen scale: Qt scales logical
// pixels itself, so a control never moves relative to the face picture.
namespace WindowLayout {

constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }
constexpr QRect FromTwips(int left, int top, int width, int height)
{
    return QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

// The face picture sets the window's size; the start-up cuts the window to the ellipse in it.
constexpr QSize kFaceSize{140, 170};

// picBtn(0..2): FEED, BEAT, CLEAN UP POOP.
constexpr std::array<QRect, 3> kCareButtons{
    FromTwips(600, 2040, 240, 240),
    FromTwips(930, 2130, 240, 240),
    FromTwips(1260, 2055, 240, 240),
};
inline const std::array<const char*, 3> kCareButtonTips{"FEED", "BEAT", "CLEAN UP POOP"};

// picBtnReset(0..1): QUIT, RESET. 976 twips is not a whole pixel; the platform places them at 65.
constexpr std::array<QRect, 2> kSmallButtons{
    FromTwips(270, 976, 150, 150),
    FromTwips(1710, 976, 150, 150),
};
inline const std::array<const char*, 2> kSmallButtonTips{"QUIT", "RESET"};

// picBox, the stage: 72 x 67 px.
constexpr QRect kStage = FromTwips(480, 765, 1080, 1005);

// The stage's children, in stage pixels.
constexpr QRect kBubble = FromTwips(0, 0, 1035, 210);
constexpr QPoint kSpeak{Pixels(120), Pixels(60)}; // in bubble pixels
constexpr QPoint kNibbet{Pixels(330), Pixels(210)};
constexpr QPoint kGlove{Pixels(30), Pixels(405)};
constexpr QPoint kCandy{Pixels(60), Pixels(570)};
constexpr QPoint kPoopTemplate{Pixels(735), Pixels(690)};
constexpr QPoint kBif{Pixels(60), Pixels(225)};
constexpr QSize kBifSize{Pixels(450), Pixels(195)}; // as designed, until the label fits its font

// The art store lies outside the face; only its pictures are used, so it keeps no widgets.

constexpr int kTimer1Period = 200;
constexpr int kTimer2Period = 1000;

} // namespace WindowLayout

#pragma once

#include "pet/core/LayoutGeometry.h"
#include "pet/core/WindowLayout.h"

#include <array>
#include <string>
#include <string_view>

// What the about box says and where its links lead, the same in every skin. Every address is
// our own constant; none ever comes from outside.
namespace AboutContent {

inline constexpr std::string_view kApplicationTitle = WindowLayout::kTitle;
inline constexpr std::string_view kDescription = "NIBBET IS OUR NICE FRIEND";
inline constexpr std::string_view kDisclaimer =
    "QUIBBLON by the Quibblon team. Say hello in the chat channel #quibblon!";
inline constexpr std::string_view kZibbleTip = "ZIBBLE INDUSTRIES";
inline constexpr std::string_view kZibbleJoke = "ONE TURPENTINE FOR THE MAN COMING RIGHT UP!";
inline constexpr std::string_view kHiddenButton = "YES";
inline constexpr std::string_view kHooray = "HOORAY";

inline constexpr std::string_view kCharacterHomePage = "https://nibbet.example/";
inline constexpr std::string_view kProgramHomePage = "https://quibblon.example/";
inline constexpr std::string_view kCharacterMail = "mailto:nibbet@nibbet.example";
inline constexpr std::string_view kAuthorMail = "mailto:author@quibblon.example";

// The icon opens the character's home page, as the first link does.
inline constexpr std::string_view kIconAddress = kCharacterHomePage;

// lblLink(0..3): caption, address, place in twips.
struct Link {
    std::string_view caption;
    std::string_view address;
    LayoutGeometry::Rect twips;
};
inline constexpr std::array<Link, 4> kLinks{{
    {"Nibbet the Penguin Homepage!!!", kCharacterHomePage, {150, 1590, 2385, 240}},
    {"Quibblon Homepage!!!!", kProgramHomePage, {150, 2010, 1950, 240}},
    {"Email Nibbet!!!!!", kCharacterMail, {2775, 1590, 1215, 240}},
    {"Email Quibblon author!!", kAuthorMail, {2775, 2010, 1875, 240}},
}};

struct ProgramVersion {
    int majorNumber = 1;
    int minorNumber = 4;
    int revisionNumber = 3;
};

// "About QUIBBLON"
std::string Caption();
// "Version 1.4.3": each number in decimal, without sign, blanks or leading zeros.
std::string VersionLine(ProgramVersion version = {});

} // namespace AboutContent

/*
 * The two sets are copied index by index into the state by LoadPhrases; PickPhrase prefers the
 * three single phrases.
 */
#pragma once

#include <array>
#include <string_view>

namespace sim::phrases {

inline constexpr std::array<std::string_view, 4> kHappy{"YES", "HOORAY", "TEE HEE", "TRULY"};
inline constexpr std::array<std::string_view, 4> kGrumpy{"GET OFF MY LAND", "SHOOT THE MAC-10", "DIE", "NOT HAPPY"};

inline constexpr std::string_view kHungry = "JE SUIS HUNGER";
inline constexpr std::string_view kFat = "JE SUIS FATTY";
inline constexpr std::string_view kPoopStinks = "THE POOP STINKS";

} // namespace sim::phrases

#pragma once

#include <string_view>

// The one value the pet keeps between runs: ("QUIBBLON", "Settings", "Always on top") in the
// per-user settings store, written as "True" or "False", and read back by the platform's
// text-to-boolean rule.
namespace AlwaysOnTopText {

inline constexpr std::string_view kApplication = "QUIBBLON";
inline constexpr std::string_view kSection = "Settings";
inline constexpr std::string_view kKey = "Always on top";

enum class Reading { True, False };

// "True" and "False" in any letter case, and a number is true when it is not zero. Any other text
// reads as false rather than stopping the start-up.
Reading FromText(std::string_view text);
std::string_view ToText(bool on);

} // namespace AlwaysOnTopText

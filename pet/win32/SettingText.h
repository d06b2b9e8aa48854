#pragma once

#include <string_view>

// The saved "Always on top" choice as text, by the platform's own rule: "True" and "False" in any
// letter case, and a number is true when it is not zero; any other text reads as false rather
// than stopping the start-up. Stands in for the shared core's rule until the core is Qt-free.
namespace SettingText {

inline constexpr std::string_view kApplication = "QUIBBLON";
inline constexpr std::string_view kSection = "Settings";
inline constexpr std::string_view kKey = "Always on top";

bool FromText(std::string_view text);
std::string_view ToText(bool on);

} // namespace SettingText

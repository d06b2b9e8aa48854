#pragma once

#include <string>

// What each target is and what a hit on it scores, as assistive technology names it: "Diamond,
// 200 points". Both skins name their targets so.
namespace TargetNames {

// What target `target` (1 to 16) pictures.
std::string What(int target);
// "Diamond, 200 points"; "Pebble, 1 point".
std::string Describe(int target);

} // namespace TargetNames

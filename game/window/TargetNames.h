#pragma once

#include <QString>

// What each target is and what a hit on it scores, as assistive technology names it: "Diamond,
// 200 points". The Windows skin names its targets the same way.
namespace TargetNames {

// What target `target` (1 to 16) pictures.
QString What(int target);
// "Diamond, 200 points"; "Pebble, 1 point".
QString Describe(int target);

} // namespace TargetNames

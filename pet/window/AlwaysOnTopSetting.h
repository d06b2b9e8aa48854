#pragma once

#include <QString>

// The one value the pet keeps between runs: ("QUIBBLON", "Settings", "Always on top") in the
// per-user settings store, written as "True" or "False".
namespace AlwaysOnTopSetting {

enum class Reading { True, False };

// The platform's text-to-boolean rule: "True" and "False" in any letter case, and a number is
// true when it is not zero. Any other text reads as false rather than stopping the start-up.
Reading FromText(const QString& text);
QString ToText(bool on);

// A missing value reads as its default, "False".
bool Read();
void Save(bool on);

} // namespace AlwaysOnTopSetting

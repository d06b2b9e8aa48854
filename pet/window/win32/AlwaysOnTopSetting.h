#pragma once

// The one value the pet keeps between runs, in the registry: the string value "Always on top" in
// HKEY_CURRENT_USER\Software\QUIBBLON\Settings (one key per application, below it one per
// section), "True" or "False".
namespace AlwaysOnTopSetting {

// A missing value reads as its default, "False".
bool Read();
void Save(bool on);

} // namespace AlwaysOnTopSetting

#pragma once

// The saved "Always on top" choice in Qt's per-user settings store, read and written by the
// shared text rule (core/AlwaysOnTopText.h).
namespace AlwaysOnTopSetting {

// A missing value reads as its default, "False".
bool Read();
void Save(bool on);

} // namespace AlwaysOnTopSetting

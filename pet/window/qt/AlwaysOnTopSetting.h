#pragma once

#include "pet/core/AlwaysOnTopChoice.h"

#include <optional>
#include <string>

// The saved "Always on top" choice in Qt's per-user settings store, read and written by the
// shared text rule (core/AlwaysOnTopText.h). One object per pet window: it remembers what this
// pet loaded and stored, so that closing leaves another pet's newer choice alone
// (core/AlwaysOnTopChoice.h).
class AlwaysOnTopSetting {
public:
    // A missing value reads as its default, "False".
    static bool Read();
    // Whether the store took the value.
    static bool Save(bool on);
    // The stored text as it is; nothing where the store holds no value.
    static std::optional<std::string> StoredText();

    // At start: the stored choice, remembered as what this pet loaded.
    bool Load();
    // A choice made in this run, stored at once.
    void Choose(bool on);
    // At closing: stores the choice unless the store already holds it from this pet.
    void Close(bool on);

private:
    AlwaysOnTopChoice choice;
};

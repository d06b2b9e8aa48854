#pragma once

#include "pet/core/AlwaysOnTopChoice.h"

#include <optional>
#include <string>

// The one value the pet keeps between runs, in the registry: the string value "Always on top" in
// HKEY_CURRENT_USER\Software\QUIBBLON\Settings (one key per application, below it one per
// section), "True" or "False". One object per pet window: it remembers what this pet loaded and
// stored, so that closing leaves another pet's newer choice alone (core/AlwaysOnTopChoice.h).
class AlwaysOnTopSetting {
public:
    // A missing value reads as its default, "False".
    static bool Read();
    // Whether the registry took the value.
    static bool Save(bool on);
    // The stored text as it is; nothing where the registry holds no such string.
    static std::optional<std::string> StoredText();

    // At start: the stored choice, remembered as what this pet loaded.
    bool Load();
    // A choice made in this run, stored at once.
    void Choose(bool on);
    // At closing: stores the choice unless the registry already holds it from this pet.
    void Close(bool on);

private:
    AlwaysOnTopChoice choice;
};

/*
 * Keeps the always-on-top choice as a registry string under the current user, turned to and from
 * text by AlwaysOnTopText; Load, Choose and Close report what was loaded, saved and found stored
 * to the AlwaysOnTopChoice, which decides whether closing writes.
 */
#include "pet/window/win32/AlwaysOnTopSetting.h"

#include "pet/core/AlwaysOnTopText.h"

#include <windows.h>

namespace {

std::string SectionKey()
{
    return "Software\\" + std::string(AlwaysOnTopText::kApplication) + "\\" + std::string(AlwaysOnTopText::kSection);
}

} // namespace

bool AlwaysOnTopSetting::Read()
{
    // A missing value reads as the text for false; any text that FromText does not read as True
    // gives false too.
    const std::string text = StoredText().value_or(std::string(AlwaysOnTopText::ToText(false)));
    return AlwaysOnTopText::FromText(text) == AlwaysOnTopText::Reading::True;
}

bool AlwaysOnTopSetting::Save(bool on)
{
    HKEY section = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, SectionKey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &section,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const std::string key(AlwaysOnTopText::kKey);
    const std::string value(AlwaysOnTopText::ToText(on));
    const LSTATUS status = RegSetValueExA(section, key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                          static_cast<DWORD>(value.size() + 1));
    RegCloseKey(section);
    return status == ERROR_SUCCESS;
}

std::optional<std::string> AlwaysOnTopSetting::StoredText()
{
    const std::string key(AlwaysOnTopText::kKey);
    char text[64] = {};
    DWORD size = sizeof text - 1;
    const LSTATUS status = RegGetValueA(HKEY_CURRENT_USER, SectionKey().c_str(), key.c_str(), RRF_RT_REG_SZ, nullptr,
                                        text, &size);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return std::string(text);
}

bool AlwaysOnTopSetting::Load()
{
    const bool on = Read();
    choice.Loaded(on);
    return on;
}

void AlwaysOnTopSetting::Choose(bool on)
{
    choice.Chosen(on, Save(on));
}

void AlwaysOnTopSetting::Close(bool on)
{
    // The choice weighs the text stored now before closing writes over it.
    if (choice.StoreAtClosing(on, StoredText()))
        Save(on);
}

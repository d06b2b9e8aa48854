/*
 * Stores the always-on-top setting as a text value under
 * HKEY_CURRENT_USER\Software\<application>\<section>. Read treats a missing or unreadable value as
 * the text for off, so the setting starts off. Save creates the key when it is absent.
 */
#include "AlwaysOnTopRegistry.h"

#include "SettingText.h"

#include <windows.h>

#include <string>

namespace AlwaysOnTopRegistry {
namespace {

std::string SectionKey()
{
    return "Software\\" + std::string(SettingText::kApplication) + "\\" + std::string(SettingText::kSection);
}

} // namespace

bool Read()
{
    const std::string key(SettingText::kKey);
    char text[64] = {};
    // A value that does not fit makes the call fail, and that reads as off.
    DWORD size = sizeof text - 1;
    const LSTATUS status = RegGetValueA(HKEY_CURRENT_USER, SectionKey().c_str(), key.c_str(), RRF_RT_REG_SZ, nullptr,
                                        text, &size);
    return SettingText::FromText(status == ERROR_SUCCESS ? std::string_view(text) : SettingText::ToText(false));
}

void Save(bool on)
{
    HKEY section = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, SectionKey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &section,
                        nullptr) != ERROR_SUCCESS)
        return;
    const std::string key(SettingText::kKey);
    const std::string value(SettingText::ToText(on));
    // The size includes the terminating zero, which REG_SZ data carries.
    RegSetValueExA(section, key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(section);
}

} // namespace AlwaysOnTopRegistry

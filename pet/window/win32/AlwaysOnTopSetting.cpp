#include "pet/window/win32/AlwaysOnTopSetting.h"

#include "pet/core/AlwaysOnTopText.h"

#include <windows.h>

#include <string>

namespace AlwaysOnTopSetting {
namespace {

std::string SectionKey()
{
    return "Software\\" + std::string(AlwaysOnTopText::kApplication) + "\\" + std::string(AlwaysOnTopText::kSection);
}

} // namespace

bool Read()
{
    const std::string key(AlwaysOnTopText::kKey);
    char text[64] = {};
    DWORD size = sizeof text - 1;
    const LSTATUS status = RegGetValueA(HKEY_CURRENT_USER, SectionKey().c_str(), key.c_str(), RRF_RT_REG_SZ, nullptr,
                                        text, &size);
    const std::string_view stored = status == ERROR_SUCCESS ? std::string_view(text) : AlwaysOnTopText::ToText(false);
    return AlwaysOnTopText::FromText(stored) == AlwaysOnTopText::Reading::True;
}

void Save(bool on)
{
    HKEY section = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, SectionKey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &section,
                        nullptr) != ERROR_SUCCESS)
        return;
    const std::string key(AlwaysOnTopText::kKey);
    const std::string value(AlwaysOnTopText::ToText(on));
    RegSetValueExA(section, key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(section);
}

} // namespace AlwaysOnTopSetting

#include "pet/tray/win32/TrayIcon.h"

#include "pet/core/WindowLayout.h"

#include <cstring>

void TrayIcon::Fill(HWND window, HICON icon)
{
    record = NOTIFYICONDATAA{};
    record.cbSize = NOTIFYICONDATAA_V1_SIZE;
    record.hWnd = window;
    record.uID = kId;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = kCallbackMessage;
    record.hIcon = icon;
    // The tip at the left of its 64 bytes, blanks after it and one zero byte at the end.
    std::memset(record.szTip, ' ', sizeof record.szTip - 1);
    std::memcpy(record.szTip, WindowLayout::kTrayTip, std::strlen(WindowLayout::kTrayTip));
    record.szTip[sizeof record.szTip - 1] = '\0';
}

bool TrayIcon::Add()
{
    added = Shell_NotifyIconA(NIM_ADD, &record) != FALSE;
    return added;
}

bool TrayIcon::Remove()
{
    const bool removed = Shell_NotifyIconA(NIM_DELETE, &record) != FALSE;
    added = false;
    return removed;
}

#pragma once

#include <windows.h>

#include <shellapi.h>

// trayIcon: the pet window's notification-area icon, one record filled once and handed to the
// shell to add and to delete the icon. The shell reports the icon's mouse messages to the window
// as mouse-move messages whose x is the message. The record is the platform's own first layout
// for this program's width (NOTIFYICONDATAA_V1_SIZE), so every shell takes it.
class TrayIcon {
public:
    static constexpr UINT kId = 1;
    static constexpr UINT kCallbackMessage = WM_MOUSEMOVE;

    void Fill(HWND window, HICON icon);
    // Each returns what the shell answered; the window looks at none of them.
    bool Add();
    bool Remove();
    bool Added() const { return added; }

    const NOTIFYICONDATAA& Record() const { return record; }

private:
    NOTIFYICONDATAA record{};
    bool added = false;
};

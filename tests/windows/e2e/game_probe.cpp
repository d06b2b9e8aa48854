// Looks at Bonkadoo.exe's window from outside, as the wine tests need it: a Win32 console program
// run in the same wine prefix. It reads what the window shows and changes nothing, except that
// "show-targets" shows all sixteen targets at once for a picture of them.
//   game_probe state          prints the labels, Start Game's state, the shown targets and the focus
//   game_probe show-targets   shows every target
// Exits with 2 while there is no game window.
#include "ControlIds.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr int kTargets = 16;

std::string TextOf(HWND control)
{
    wchar_t text[64] = {};
    GetWindowTextW(control, text, 64);
    std::string plain;
    for (const wchar_t* c = text; *c != 0; ++c)
        plain += static_cast<char>(*c);
    return plain;
}

const char* FocusName(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || info.hwndFocus == nullptr)
        return "none";
    switch (GetDlgCtrlID(info.hwndFocus)) {
    case ControlIds::kCommand1:
        return "Command1";
    case ControlIds::kCommand2:
        return "Command2";
    case ControlIds::kCommand3:
        return "Command3";
    default:
        return "other";
    }
}

void PrintState(HWND window)
{
    for (int label = 1; label <= 6; ++label)
        std::printf("Label%d=%s\n", label, TextOf(GetDlgItem(window, ControlIds::kLabel1 + label - 1)).c_str());
    std::printf("Command1=%s\n", IsWindowEnabled(GetDlgItem(window, ControlIds::kCommand1)) ? "enabled" : "disabled");
    std::printf("Command2=%s\n", IsWindowEnabled(GetDlgItem(window, ControlIds::kCommand2)) ? "enabled" : "disabled");
    std::string shown;
    for (int target = 1; target <= kTargets; ++target) {
        if (IsWindowVisible(GetDlgItem(window, ControlIds::kImage1 + target - 1)))
            shown += (shown.empty() ? "" : ",") + std::to_string(target);
    }
    std::printf("shown=%s\n", shown.c_str());
    std::printf("focus=%s\n", FocusName(window));
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("client=%ld,%ld\n", origin.x, origin.y);
}

void ShowTargets(HWND window)
{
    for (int target = 1; target <= kTargets; ++target)
        ShowWindow(GetDlgItem(window, ControlIds::kImage1 + target - 1), SW_SHOWNA);
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    HWND window = FindWindowW(ControlIds::kWindowClass, L"Bonkadoo");
    if (window == nullptr)
        return 2;
    const std::wstring command = argc > 1 ? argv[1] : L"state";
    if (command == L"state")
        PrintState(window);
    else if (command == L"show-targets")
        ShowTargets(window);
    else
        return 1;
    std::fflush(stdout);
    return 0;
}

// Looks at Bonkadoo.exe's window from outside, as the wine tests need it: a Win32 console program
// run in the same wine prefix. It reads what the window shows and changes nothing, except that
// "show-targets" shows all sixteen targets at once for a picture of them.
//   game_probe state          prints the labels, Start Game's state, the shown targets and the focus
//   game_probe controls       prints the shown controls in their order (the one the dialog manager
//                             and the system's accessibility walk), each as NAME=TEXT
//   game_probe show-targets   shows every target
// Exits with 2 while there is no game window.
#include "game/window/win32/ControlIds.h"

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

// Command1, Label4, Image7: the control's name in the form, from its id.
std::string ControlName(HWND control)
{
    const int id = GetDlgCtrlID(control);
    if (id >= ControlIds::kImage1 && id < ControlIds::kImage1 + kTargets)
        return "Image" + std::to_string(id - ControlIds::kImage1 + 1);
    if (id >= ControlIds::kLabel1 && id < ControlIds::kLabel1 + 6)
        return "Label" + std::to_string(id - ControlIds::kLabel1 + 1);
    if (id >= ControlIds::kCommand1 && id <= ControlIds::kCommand3)
        return "Command" + std::to_string(id - ControlIds::kCommand1 + 1);
    return "other";
}

void PrintControls(HWND window)
{
    for (HWND control = GetWindow(window, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT)) {
        if (IsWindowVisible(control))
            std::printf("%s=%s\n", ControlName(control).c_str(), TextOf(control).c_str());
    }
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
    else if (command == L"controls")
        PrintControls(window);
    else if (command == L"show-targets")
        ShowTargets(window);
    else
        return 1;
    std::fflush(stdout);
    return 0;
}

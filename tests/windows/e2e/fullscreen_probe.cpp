// A program in full screen beside QUIBBLON.exe, for the wine tests: a Win32 console program run in
// the same wine prefix.
//   fullscreen_probe cover [other]
//                           opens a borderless window that covers the monitor the pet window is on
//                           (with "other", another monitor), brings it to the foreground, makes
//                           sure the pet has handled what that told it, and prints "covering LEFT
//                           TOP RIGHT BOTTOM"; then reads commands from its input, one a line:
//                           "shrink" makes the window small on the same monitor, "front" brings it
//                           to the foreground again, "close" closes it and ends the program, as
//                           does the input's end. Each command is answered "done" once the pet has
//                           handled what it was told.
// Exits with 2 when there is no pet window or no such monitor, with 3 when the pet is not in front
// to begin with (the tests put it there).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

namespace {

constexpr UINT kCommand = WM_APP + 1;
enum Command : WPARAM { kShrink, kFront, kClose };

HWND pet = nullptr;
HWND probe = nullptr;

std::vector<RECT> Monitors()
{
    std::vector<RECT> monitors;
    EnumDisplayMonitors(nullptr, nullptr,
                        [](HMONITOR, HDC, LPRECT rect, LPARAM list) -> BOOL {
                            reinterpret_cast<std::vector<RECT>*>(list)->push_back(*rect);
                            return TRUE;
                        },
                        reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool MonitorToCover(bool other, RECT& cover)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromWindow(pet, MONITOR_DEFAULTTONEAREST), &info))
        return false;
    if (!other) {
        cover = info.rcMonitor;
        return true;
    }
    for (const RECT& monitor : Monitors()) {
        if (!SameRect(monitor, info.rcMonitor)) {
            cover = monitor;
            return true;
        }
    }
    return false;
}

// The pet handles the messages sent to it in turn: once it has answered this one, it has handled
// the activation's.
void WaitForPet()
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(pet, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
}

void Front()
{
    SetForegroundWindow(probe);
    SetFocus(probe);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kCommand) {
        RECT now{};
        GetWindowRect(window, &now);
        if (wParam == kShrink)
            SetWindowPos(window, nullptr, now.left + 50, now.top + 50, 200, 150, SWP_NOZORDER | SWP_NOACTIVATE);
        else if (wParam == kFront)
            Front();
        else
            DestroyWindow(window);
        WaitForPet();
        std::printf("done\n");
        std::fflush(stdout);
        return 0;
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

DWORD WINAPI ReadCommands(LPVOID)
{
    char line[64];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        if (std::strncmp(line, "shrink", 6) == 0)
            PostMessageW(probe, kCommand, kShrink, 0);
        else if (std::strncmp(line, "front", 5) == 0)
            PostMessageW(probe, kCommand, kFront, 0);
        else if (std::strncmp(line, "close", 5) == 0)
            break;
    }
    PostMessageW(probe, kCommand, kClose, 0);
    return 0;
}

// Wine learns from the window manager that the pet is in front a little after the window manager
// says so; a program that takes the foreground before then takes nothing from the pet.
bool PetInFront()
{
    const DWORD deadline = GetTickCount() + 10000;
    while (GetForegroundWindow() != pet) {
        if (static_cast<LONG>(GetTickCount() - deadline) > 0)
            return false;
        Sleep(10);
    }
    return true;
}

int Cover(bool other)
{
    pet = FindWindowW(L"QUIBBLONfrmMain", nullptr);
    RECT cover{};
    if (pet == nullptr || !MonitorToCover(other, cover))
        return 2;
    if (!PetInFront()) {
        std::fprintf(stderr, "the pet never came to the front\n");
        return 3;
    }
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"FullScreenProbe";
    RegisterClassW(&windowClass);
    probe = CreateWindowExW(0, windowClass.lpszClassName, L"FULL SCREEN PROBE", WS_POPUP, cover.left, cover.top,
                            cover.right - cover.left, cover.bottom - cover.top, nullptr, nullptr,
                            windowClass.hInstance, nullptr);
    if (probe == nullptr)
        return 1;
    ShowWindow(probe, SW_SHOW);
    Front();
    WaitForPet();
    std::printf("covering %ld %ld %ld %ld\n", cover.left, cover.top, cover.right, cover.bottom);
    std::fflush(stdout);
    CreateThread(nullptr, 0, ReadCommands, nullptr, 0, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc >= 2 && std::wcscmp(argv[1], L"cover") == 0)
        return Cover(argc == 3 && std::wcscmp(argv[2], L"other") == 0);
    std::fprintf(stderr, "usage: fullscreen_probe cover [other]\n");
    return 2;
}

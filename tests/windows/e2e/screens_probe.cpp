// Tells the programs under wine of a change of the screens as Windows does, for the wine tests: a
// Win32 console program run in the same wine prefix. Wine 8 follows the X server's outputs (its
// monitors change with them) but sends the top-level windows no WM_DISPLAYCHANGE when they do.
//   screens_probe monitors        prints each monitor as "LEFT TOP RIGHT BOTTOM", as the programs
//                                 read them, the primary first
//   screens_probe displaychange   sends every top-level window the WM_DISPLAYCHANGE that Windows
//                                 sends after a change, and returns once all have handled it
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info))
        return TRUE;
    char line[80];
    std::snprintf(line, sizeof line, "%ld %ld %ld %ld", info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right,
                  info.rcMonitor.bottom);
    auto& lines = *reinterpret_cast<std::vector<std::string>*>(list);
    if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0)
        lines.insert(lines.begin(), line);
    else
        lines.emplace_back(line);
    return TRUE;
}

int Monitors()
{
    std::vector<std::string> lines;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&lines));
    for (const std::string& line : lines)
        std::printf("%s\n", line.c_str());
    return 0;
}

int DisplayChange()
{
    HDC screen = GetDC(nullptr);
    const int bitsPerPixel = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    const LPARAM size = MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    DWORD_PTR result = 0;
    const bool handled = SendMessageTimeoutW(HWND_BROADCAST, WM_DISPLAYCHANGE, static_cast<WPARAM>(bitsPerPixel), size,
                                             SMTO_ABORTIFHUNG, 5000, &result)
        != 0;
    return handled ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 2 && std::wcscmp(argv[1], L"monitors") == 0)
        return Monitors();
    if (argc == 2 && std::wcscmp(argv[1], L"displaychange") == 0)
        return DisplayChange();
    std::fprintf(stderr, "usage: screens_probe monitors | displaychange\n");
    return 2;
}

// Looks at QUIBBLON.exe from outside and plays the desktop's part where the wine tests need one: a
// Win32 console program run in the same wine prefix.
//   pet_probe texts TITLE        prints the texts of the controls of the visible window titled TITLE
//                                that is not the pet window (a message box, the about box), one a line
//   pet_probe taskbar-created    tells every top-level window that the shell has started again, as
//                                Explorer does after a restart
//   pet_probe end-session        asks the pet window whether the session may end, then ends it, as
//                                Windows does at sign-out
// Exits with 2 when there is no such window.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Narrow(const wchar_t* text)
{
    char narrow[512] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow, sizeof narrow - 1, nullptr, nullptr);
    return narrow;
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK MatchTitle(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<Search*>(parameter);
    wchar_t title[256] = {};
    wchar_t className[256] = {};
    GetWindowTextW(window, title, 256);
    GetClassNameW(window, className, 256);
    // The pet's own window bears the program's title too.
    if (IsWindowVisible(window) && search->title == title && std::wcscmp(className, L"QUIBBLONfrmMain") != 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK PrintText(HWND control, LPARAM)
{
    wchar_t text[512] = {};
    GetWindowTextW(control, text, 512);
    if (text[0] != 0 && IsWindowVisible(control))
        std::printf("%s\n", Narrow(text).c_str());
    return TRUE;
}

int Texts(const wchar_t* title)
{
    Search search{title};
    EnumWindows(MatchTitle, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr)
        return 2;
    EnumChildWindows(search.found, PrintText, 0);
    return 0;
}

int TaskbarCreated()
{
    const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, message, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
    return 0;
}

int EndSession()
{
    HWND pet = FindWindowW(L"QUIBBLONfrmMain", nullptr);
    if (pet == nullptr)
        return 2;
    DWORD_PTR mayEnd = 0;
    SendMessageTimeoutW(pet, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &mayEnd);
    std::printf("WM_QUERYENDSESSION=%d\n", static_cast<int>(mayEnd));
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(pet, WM_ENDSESSION, mayEnd != 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &ignored);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && std::wcscmp(argv[1], L"texts") == 0)
        return Texts(argv[2]);
    if (argc == 2 && std::wcscmp(argv[1], L"taskbar-created") == 0)
        return TaskbarCreated();
    if (argc == 2 && std::wcscmp(argv[1], L"end-session") == 0)
        return EndSession();
    std::fprintf(stderr, "usage: pet_probe texts TITLE | taskbar-created | end-session\n");
    return 1;
}

// Looks at QUIBBLON.exe's dialogs from outside, as the wine tests need it: a Win32 console program
// run in the same wine prefix.
//   pet_probe texts TITLE   prints the texts of the shown controls of the visible window titled
//                           TITLE that is not the pet window (a message box, the about box), one a line
//   pet_probe controls      prints the pet window's text, then the texts of its shown controls in
//                           their order (the one the system's accessibility walks), one a line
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

int Controls()
{
    HWND pet = FindWindowW(L"QUIBBLONfrmMain", nullptr);
    if (pet == nullptr)
        return 2;
    wchar_t text[512] = {};
    GetWindowTextW(pet, text, 512);
    std::printf("%s\n", Narrow(text).c_str());
    for (HWND control = GetWindow(pet, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT)) {
        if (!IsWindowVisible(control))
            continue;
        GetWindowTextW(control, text, 512);
        std::printf("%s\n", Narrow(text).c_str());
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 3 && std::wcscmp(argv[1], L"texts") == 0)
        return Texts(argv[2]);
    if (argc == 2 && std::wcscmp(argv[1], L"controls") == 0)
        return Controls();
    std::fprintf(stderr, "usage: pet_probe texts TITLE | pet_probe controls\n");
    return 1;
}

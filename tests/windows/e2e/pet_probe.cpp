// Looks at QUIBBLON.exe's dialogs from outside, as the wine tests need it: a Win32 console program
// run in the same wine prefix.
//   pet_probe texts TITLE   prints the texts of the shown controls of the visible window titled
//                           TITLE that is not the pet window (a message box, the about box), one a line
//   pet_probe controls      prints the pet window's text, then the texts of its shown controls in
//                           their order (the one the system's accessibility walks), one a line
//   pet_probe rect          prints the pet window's rectangle, "LEFT TOP RIGHT BOTTOM"
//   pet_probe dpichanged DPI LEFT TOP RIGHT BOTTOM
//                           sends the pet window the WM_DPICHANGED that Windows sends when the
//                           window comes onto a monitor of DPI dots per inch, with the suggested
//                           rectangle, and returns once the pet has handled it (wine 8 gives every
//                           monitor one DPI and sends none of its own)
//   pet_probe scaledsize DPI
//                           asks the pet window for its size at DPI dots per inch, as Windows asks
//                           before it suggests the rectangle (WM_GETDPISCALEDSIZE), and prints the
//                           answer, "WIDTH HEIGHT", or "unanswered"
//   pet_probe focus         prints the text of the control that has the keyboard focus in the pet's
//                           thread (in the about box while it is open), or nothing
//   pet_probe about rect | about scaledsize DPI | about dpichanged DPI LEFT TOP RIGHT BOTTOM
//                           the same of the about box (its rectangle's left and top are its frame's)
//   pet_probe traylost      deletes the pet's tray icon as a shell that ends loses it (the icon's
//                           owner and id are the pet's own; the pet is not told)
//   pet_probe taskbarcreated
//                           broadcasts the registered "TaskbarCreated" to every top-level window,
//                           as a shell that has started does
// Exits with 2 when there is no such window.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The window that rect, scaledsize and dpichanged are about: the pet window, or the about box.
const wchar_t* targetClass = L"QUIBBLONfrmMain";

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

int Focus()
{
    HWND pet = FindWindowW(L"QUIBBLONfrmMain", nullptr);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (pet == nullptr || !GetGUIThreadInfo(GetWindowThreadProcessId(pet, nullptr), &thread))
        return 2;
    wchar_t text[512] = {};
    if (thread.hwndFocus != nullptr)
        GetWindowTextW(thread.hwndFocus, text, 512);
    std::printf("%s\n", Narrow(text).c_str());
    return 0;
}

int Rect()
{
    // Aware of the DPI, so that wine hands out the window's own device pixels at every scale.
    SetProcessDPIAware();
    HWND pet = FindWindowW(targetClass, nullptr);
    RECT place{};
    if (pet == nullptr || !GetWindowRect(pet, &place))
        return 2;
    std::printf("%ld %ld %ld %ld\n", place.left, place.top, place.right, place.bottom);
    return 0;
}

// Windows hands a DPI message's rectangle or size in the receiving process's own memory. A message
// sent from another process carries only the address (wine copies nothing along with these), so
// the structure is written into the pet's memory first, and read back from there.
template <class Structure>
int SendWithStructure(UINT message, WPARAM wParam, Structure& structure, DWORD_PTR& result)
{
    HWND pet = FindWindowW(targetClass, nullptr);
    DWORD processId = 0;
    if (pet == nullptr || GetWindowThreadProcessId(pet, &processId) == 0)
        return 2;
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr)
        return 1;
    void* remote = VirtualAllocEx(process, nullptr, sizeof structure, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool handled = remote != nullptr && WriteProcessMemory(process, remote, &structure, sizeof structure, nullptr)
        && SendMessageTimeoutW(pet, message, wParam, reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 5000, &result)
            != 0
        && ReadProcessMemory(process, remote, &structure, sizeof structure, nullptr);
    if (remote != nullptr)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return handled ? 0 : 1;
}

int DpiChanged(int dotsPerInch, RECT suggested)
{
    DWORD_PTR result = 0;
    return SendWithStructure(WM_DPICHANGED, MAKEWPARAM(dotsPerInch, dotsPerInch), suggested, result);
}

int ScaledSize(int dotsPerInch)
{
    SIZE size{};
    DWORD_PTR answered = 0;
    const int sent = SendWithStructure(WM_GETDPISCALEDSIZE, static_cast<WPARAM>(dotsPerInch), size, answered);
    if (sent != 0)
        return sent;
    if (answered == FALSE)
        std::printf("unanswered\n");
    else
        std::printf("%ld %ld\n", size.cx, size.cy);
    return 0;
}

// The id the pet gives its one icon (TrayIcon::kId in pet/tray/win32/TrayIcon.h).
constexpr UINT kPetTrayIconId = 1;

int TrayLost()
{
    HWND pet = FindWindowW(L"QUIBBLONfrmMain", nullptr);
    if (pet == nullptr)
        return 2;
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = pet;
    icon.uID = kPetTrayIconId;
    return Shell_NotifyIconW(NIM_DELETE, &icon) ? 0 : 1;
}

int TaskbarCreated()
{
    const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    if (message == 0)
        return 1;
    // Posted without waiting on any window, as a shell does: a hung program holds up no one.
    return SendNotifyMessageW(HWND_BROADCAST, message, 0, 0) ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc >= 3 && std::wcscmp(argv[1], L"about") == 0) {
        targetClass = L"QUIBBLONfrmAbout";
        --argc;
        ++argv;
    }
    if (argc == 2 && std::wcscmp(argv[1], L"focus") == 0)
        return Focus();
    if (argc == 3 && std::wcscmp(argv[1], L"texts") == 0)
        return Texts(argv[2]);
    if (argc == 2 && std::wcscmp(argv[1], L"controls") == 0)
        return Controls();
    if (argc == 2 && std::wcscmp(argv[1], L"rect") == 0)
        return Rect();
    if (argc == 3 && std::wcscmp(argv[1], L"scaledsize") == 0)
        return ScaledSize(static_cast<int>(std::wcstol(argv[2], nullptr, 10)));
    if (argc == 2 && std::wcscmp(argv[1], L"traylost") == 0)
        return TrayLost();
    if (argc == 2 && std::wcscmp(argv[1], L"taskbarcreated") == 0)
        return TaskbarCreated();
    if (argc == 7 && std::wcscmp(argv[1], L"dpichanged") == 0) {
        auto number = [](const wchar_t* text) { return static_cast<LONG>(std::wcstol(text, nullptr, 10)); };
        return DpiChanged(number(argv[2]), RECT{number(argv[3]), number(argv[4]), number(argv[5]), number(argv[6])});
    }
    std::fprintf(stderr, "usage: pet_probe texts TITLE | controls | focus | traylost | taskbarcreated\n"
                         "       pet_probe [about] rect | [about] scaledsize DPI\n"
                         "       pet_probe [about] dpichanged DPI LEFT TOP RIGHT BOTTOM\n");
    return 1;
}

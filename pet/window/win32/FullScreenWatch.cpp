#include "pet/window/win32/FullScreenWatch.h"

#include <shellapi.h>


FullScreenWatch* FullScreenWatch::watching = nullptr;

namespace {

constexpr UINT kQuietPlacing = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
// Apart from the rules' two clocks (1 and 2) on the same window.
constexpr UINT_PTR kSettleTimer = 0xF5;
constexpr UINT kSettleMs = 250;

bool OwnedByThisProcess(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

FullScreenRule::Rect RuleRect(const RECT& rect)
{
    return FullScreenRule::Rect{rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace

FullScreenWatch::~FullScreenWatch()
{
    Unhook();
}

void FullScreenWatch::Follow(HWND window, bool onTop)
{
    pet = window;
    alwaysOnTop = onTop;
    // The caller has just set the band itself.
    steppedAside = false;
    if (!alwaysOnTop) {
        Unhook();
        return;
    }
    Hook();
    Check();
}

void FullScreenWatch::Check()
{
    if (!alwaysOnTop || pet == nullptr || !IsWindow(pet))
        return;
    HWND foreground = GetForegroundWindow();
    WatchFront(foreground);
    const bool aside
        = foreground != nullptr && FullScreenRule::StepsAside(Describe(foreground), MonitorOf(pet), Notice());
    if (aside == steppedAside)
        return;
    steppedAside = aside;
    if (aside)
        StepAside(foreground);
    else
        StepBack();
}

void FullScreenWatch::PetPlaced(const WINDOWPOS& place)
{
    if ((place.flags & SWP_NOMOVE) == 0)
        Check();
}

// Where the system says nothing of other programs' windows (wine), the pet's own activation is what
// it hears, and the window in front may still be changing hands then: the front is looked at once
// more a moment later, one look, not a watch.
void FullScreenWatch::ActivationChanged()
{
    Check();
    if (alwaysOnTop && pet != nullptr)
        SetTimer(pet, kSettleTimer, kSettleMs, &FullScreenWatch::Settled);
}

void FullScreenWatch::Settled(HWND window, UINT, UINT_PTR id, DWORD)
{
    KillTimer(window, id);
    if (watching != nullptr)
        watching->Check();
}

void FullScreenWatch::WinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    FullScreenWatch* watch = watching;
    if (watch == nullptr)
        return;
    // The front window's thread also reports its carets, scroll bars and child windows.
    if (event == EVENT_SYSTEM_FOREGROUND
        || (window == watch->front && object == OBJID_WINDOW && child == CHILDID_SELF))
        watch->Check();
}

void FullScreenWatch::Hook()
{
    watching = this;
    if (foregroundHook == nullptr)
        foregroundHook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, WinEvent, 0, 0,
                                         WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
}

void FullScreenWatch::Unhook()
{
    UnwatchFront();
    if (foregroundHook != nullptr)
        UnhookWinEvent(foregroundHook);
    foregroundHook = nullptr;
    if (watching == this)
        watching = nullptr;
}

// Only the front window's own thread is listened to: its moves and resizes (leaving full screen
// often keeps the foreground), and its hiding and end.
void FullScreenWatch::WatchFront(HWND window)
{
    if (window == front)
        return;
    UnwatchFront();
    front = window;
    if (window == nullptr || OwnedByThisProcess(window))
        return;
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &process);
    frontShownHook = SetWinEventHook(EVENT_OBJECT_DESTROY, EVENT_OBJECT_HIDE, nullptr, WinEvent, process, thread,
                                     WINEVENT_OUTOFCONTEXT);
    frontPlacedHook = SetWinEventHook(EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE, nullptr, WinEvent,
                                      process, thread, WINEVENT_OUTOFCONTEXT);
}

void FullScreenWatch::UnwatchFront()
{
    for (HWINEVENTHOOK* hook : {&frontShownHook, &frontPlacedHook}) {
        if (*hook != nullptr)
            UnhookWinEvent(*hook);
        *hook = nullptr;
    }
    front = nullptr;
}

FullScreenRule::Front FullScreenWatch::Describe(HWND window)
{
    frontClass.fill('\0');
    GetClassNameA(window, frontClass.data(), static_cast<int>(frontClass.size()));
    FullScreenRule::Front described;
    // The desktop and the shell's window are known by their handles too, whatever their classes.
    described.className = window == GetDesktopWindow() || window == GetShellWindow() ? "#32769" : frontClass.data();
    described.owner = OwnedByThisProcess(window) ? FullScreenRule::Owner::ThePet : FullScreenRule::Owner::AnotherProgram;
    described.visible = IsWindowVisible(window) != FALSE;
    described.minimised = IsIconic(window) != FALSE;
    RECT client{};
    if (GetClientRect(window, &client)) {
        MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
        described.clientArea = RuleRect(client);
    }
    described.monitor = MonitorOf(window);
    return described;
}

FullScreenRule::Rect FullScreenWatch::MonitorOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return {};
    return RuleRect(monitor.rcMonitor);
}

FullScreenRule::SystemNotice FullScreenWatch::Notice()
{
    QUERY_USER_NOTIFICATION_STATE state{};
    if (FAILED(SHQueryUserNotificationState(&state)))
        return FullScreenRule::SystemNotice::None;
    switch (state) {
    case QUNS_BUSY: return FullScreenRule::SystemNotice::FullScreenApp;
    case QUNS_RUNNING_D3D_FULL_SCREEN: return FullScreenRule::SystemNotice::Direct3DFullScreen;
    case QUNS_PRESENTATION_MODE: return FullScreenRule::SystemNotice::Presentation;
    default: return FullScreenRule::SystemNotice::None;
    }
}

// Placed right below the program, a topmost window leaves the topmost band (unless the program is
// topmost itself); HWND_NOTOPMOST alone would put it above every other window, the program too.
void FullScreenWatch::StepAside(HWND window)
{
    SetWindowPos(pet, window, 0, 0, 0, 0, kQuietPlacing);
}

void FullScreenWatch::StepBack()
{
    SetWindowPos(pet, HWND_TOPMOST, 0, 0, 0, 0, kQuietPlacing);
}

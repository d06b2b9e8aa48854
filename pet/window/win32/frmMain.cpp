#include "pet/window/win32/frmMain.h"

#include "pet/window/win32/AlwaysOnTopSetting.h"
#include "pet/sound/win32/ClickSound.h"
#include "pet/window/win32/DibBlit.h"
#include "pet/window/win32/DpiAwareness.h"
#include "pet/window/win32/DpiPlacement.h"
#include "pet/window/win32/EllipticRegion.h"
#include "pet/stage/win32/BifLetters.h"
#include "pet/stage/win32/Rects.h"
#include "pet/about/win32/frmAbout.h"

#include "pet/core/DpiScale.h"
#include "pet/core/PetColours.h"
#include "pet/core/WindowLayout.h"

#include "common/win32/WindowOnScreen.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>
#include <string_view>

namespace {

constexpr wchar_t kClassName[] = L"QUIBBLONfrmMain";
constexpr UINT_PTR kTimer1 = 1;
constexpr UINT_PTR kTimer2 = 2;
constexpr UINT kMendShownPlace = WM_APP + 1;

using Picture = ArtStore::Picture;

std::size_t TimerIndex(sim::Stage::Clock clock)
{
    return clock == sim::Stage::Clock::Timer1 ? 0 : 1;
}

UINT_PTR TimerId(sim::Stage::Clock clock)
{
    return clock == sim::Stage::Clock::Timer1 ? kTimer1 : kTimer2;
}

POINT PointOf(LPARAM lParam)
{
    return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

// The window's title and menu words are plain ASCII.
std::wstring Widen(const char* text)
{
    const std::string_view narrow(text);
    return std::wstring(narrow.begin(), narrow.end());
}

} // namespace

frmMain::frmMain(HINSTANCE programInstance)
    : instance(programInstance)
    , art(programInstance)
    , frame(art.Surface(Picture::Face))
    , scene(art, [this] { Present(); }, BifLetters::Render)
    , stage(scene, art, *this)
    , petSim(stage, random)
    , trayGuard({[this] { RaiseAndFocus(); }, [this] { PopupMenu(); }})
    , accessibility([this] { return StageView::Of(petSim.State(), stage); })
{
    timers[0].period = WindowLayout::kTimer1Period;
    timers[1].period = WindowLayout::kTimer2Period;
    scene.MarkAllDirty();
    scene.Compose(frame, WindowLayout::kStage.x, WindowLayout::kStage.y, scene.TakeDirty());
}

frmMain::~frmMain()
{
    if (mnuSystemTray != nullptr)
        DestroyMenu(mnuSystemTray);
}

void frmMain::RegisterClass(HINSTANCE instance, const ArtStore& art)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = art.ProgramIcon();
    windowClass.hIconSm = art.SmallIcon();
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
    RoundButton::RegisterClass(instance, art.ClickCursor());
}

bool frmMain::Create()
{
    RegisterClass(instance, art);
    taskbarCreatedMessage = RegisterWindowMessageW(L"TaskbarCreated");
    // A tool window has no taskbar button; the tray icon is the way back to it. The minimise box
    // (no caption shows it) lets the window know when the desktop has minimised it, so that the
    // tray can bring it back. The window's paint draws over its buttons' places too
    // (no WS_CLIPCHILDREN): it shows their pictures there in the same paint.
    hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, Widen(WindowLayout::kTitle).c_str(),
                           WS_POPUP | WS_MINIMIZEBOX, 0, 0, frame.width(), frame.height(), nullptr,
                           nullptr, instance, this);
    if (hwnd == nullptr)
        return false;
    // The window's DPI is that of the monitor it lies on, the primary, where it will show: read
    // from the window, it is what Windows measures every later change of DPI against.
    scale = DpiScale::FromDpi(DpiAwareness::WindowDpi(hwnd));
    const SIZE size = SizeAt(scale);
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    BuildButtons();
    BuildToolTips();
    BuildMenu();
    Form_Load();
    // QUIT and RESET beside the stage, then FEED, BEAT and CLEAN UP POOP below it.
    accessibility.Attach(hwnd,
                         {picBtnReset[0]->Handle(), picBtnReset[1]->Handle(), picBtn[0]->Handle(), picBtn[1]->Handle(),
                          picBtn[2]->Handle()},
                         [this](POINT at) { PopupMenuAt(at); });
    ShowCentred();
    KeepWithinReach();
    fullScreenWatch.Follow(hwnd, AlwaysOnTopChecked());
    // The clocks run from the moment the window handles events.
    StartTimer(Clock::Timer1);
    StartTimer(Clock::Timer2);
    return true;
}

void frmMain::BuildButtons()
{
    for (std::size_t i = 0; i < picBtn.size(); ++i) {
        const int index = static_cast<int>(i);
        const WindowLayout::Rect& place = WindowLayout::kCareButtons[i];
        picBtn[i] = std::make_unique<RoundButton>(
            hwnd, WindowLayout::kCareButtonNames[i], place.x, place.y, scale, art.Surface(Picture::ButtonUp),
            RoundButton::Handlers{[this, index](int button) { picBtn_MouseDown(index, button); },
                                    [this, index](int button) { picBtn_MouseUp(index, button); },
                                    [this, index] { picBtn_Click(index); }});
    }
    for (std::size_t i = 0; i < picBtnReset.size(); ++i) {
        const int index = static_cast<int>(i);
        const WindowLayout::Rect& place = WindowLayout::kSmallButtons[i];
        picBtnReset[i] = std::make_unique<RoundButton>(
            hwnd, WindowLayout::kSmallButtonNames[i], place.x, place.y, scale, art.Surface(Picture::SmallUp),
            RoundButton::Handlers{[this, index](int button) { picBtnReset_MouseDown(index, button); },
                                    [this, index](int button) { picBtnReset_MouseUp(index, button); },
                                    [this, index] { picBtnReset_Click(index); }});
    }
}

void frmMain::BuildToolTips()
{
    toolTips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr, instance, nullptr);
    if (toolTips == nullptr)
        return;
    auto add = [this](HWND button, const char* tip) {
        TOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd;
        tool.uId = reinterpret_cast<UINT_PTR>(button);
        tool.lpszText = const_cast<char*>(tip);
        SendMessageA(toolTips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    };
    for (std::size_t i = 0; i < picBtn.size(); ++i)
        add(picBtn[i]->Handle(), WindowLayout::kCareButtonTips[i]);
    for (std::size_t i = 0; i < picBtnReset.size(); ++i)
        add(picBtnReset[i]->Handle(), WindowLayout::kSmallButtonTips[i]);
}

void frmMain::BuildMenu()
{
    // mnuSystemTray ("blah", never shown as a menu bar): a popup of three items.
    mnuSystemTray = CreatePopupMenu();
    AppendMenuW(mnuSystemTray, MF_STRING, kAlwaysOnTop, Widen(WindowLayout::kMenuAlwaysOnTop).c_str());
    AppendMenuW(mnuSystemTray, MF_STRING, kExit, Widen(WindowLayout::kMenuExit).c_str());
    AppendMenuW(mnuSystemTray, MF_STRING, kAbout, Widen(WindowLayout::kMenuAbout).c_str());
}

// ---- start-up and the window's shape ------------------------------------------------------

void frmMain::Form_Load()
{
    ShapeToEllipses();
    petSim.ResetPet();
    random.Seed();
    petSim.LoadPhrases();
    if (alwaysOnTop.Load())
        mnuAlwaysOnTop_Click();
    trayIcon.Fill(hwnd, art.SmallIcon());
    trayIcon.Add();
}

// The window, then the care buttons, then the small ones, each at the window's scale.
void frmMain::ShapeToEllipses()
{
    ShapeToEllipse(hwnd, frame.width(), frame.height());
    for (const auto& button : picBtn)
        ShapeToEllipse(button->Handle(), button->Picture().width(), button->Picture().height());
    for (const auto& button : picBtnReset)
        ShapeToEllipse(button->Handle(), button->Picture().width(), button->Picture().height());
}

void frmMain::ShapeToEllipse(HWND window, int width, int height)
{
    // The region belongs to the window from now on.
    SetWindowRgn(window, EllipticRegion::Create(width, height, scale), TRUE);
}

// The window has come onto a monitor of another DPI (or that monitor's DPI has changed): the egg
// takes its own size at the new scale about the centre of the rectangle Windows suggests, and the
// within-reach rule. A DPI that rounds to the same scale only moves it.
void frmMain::DpiChanged(int dotsPerInch, const RECT& suggested)
{
    const DpiPlacement::Target target = DpiPlacement::For(hwnd, SizeAt(1), dotsPerInch, suggested);
    // Until the first press, the place to assert again is this one.
    if (shownAt)
        shownAt = target.place;
    DpiPlacement::Place(hwnd, target.place, target.size);
    if (target.scale != scale)
        Rescale(target.scale);
    KeepWithinReach();
}

// The window's size at a scale: the face's, the window having no frame. Told it when it asks
// (WM_GETDPISCALEDSIZE), Windows suggests a rectangle of this size that keeps the egg under the
// pointer as it is dragged.
SIZE frmMain::SizeAt(int pixelScale) const
{
    return SIZE{frame.width() * pixelScale, frame.height() * pixelScale};
}

// Everything drawn or cut at the old scale is done again: the buttons' places and sizes, the
// shapes, and the whole face with the stage (composed at the pet's own pixels, so only shown anew).
void frmMain::Rescale(int newScale)
{
    scale = newScale;
    for (const auto& button : picBtn)
        button->SetScale(scale);
    for (const auto& button : picBtnReset)
        button->SetScale(scale);
    ShapeToEllipses();
    InvalidateRect(hwnd, nullptr, FALSE);
}

void frmMain::ShowCentred()
{
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(primary, &monitor))
        screen = monitor.rcMonitor;
    const SIZE size = SizeAt(scale);
    shownAt = POINT{screen.left + (screen.right - screen.left - size.cx) / 2,
                    screen.top + (screen.bottom - screen.top - size.cy) / 2};
    SetWindowPos(hwnd, nullptr, shownAt->x, shownAt->y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    // Placed above the others again once shown: wine tells the window manager of a topmost state
    // set while the window was hidden only when the window is placed after mapping.
    if (AlwaysOnTopChecked())
        SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateWindow(hwnd);
}

// Under wine with a window manager that frames windows (openbox), the window's place is read back
// from X when it is mapped; read while the frame is still at the screen's corner, it moves wine's
// idea of the window there, away from where it shows, and every click then misses it. Nothing but
// the user moves the window before its first press, so a move reported before then is that
// misreading: the place is set once more, which makes the window manager report it anew. Windows
// never reports such a move; a minimised window's place is not its own.
void frmMain::WatchShownPlace(const WINDOWPOS& place)
{
    if (shownAt && (place.flags & SWP_NOMOVE) == 0 && !IsIconic(hwnd)
        && (place.x != shownAt->x || place.y != shownAt->y))
        PostMessageW(hwnd, kMendShownPlace, 0, 0);
}

void frmMain::MendShownPlace()
{
    RECT now{};
    if (!shownAt || IsIconic(hwnd) || !GetWindowRect(hwnd, &now))
        return;
    const POINT place = *shownAt;
    shownAt.reset();
    if (now.left != place.x || now.top != place.y)
        SetWindowPos(hwnd, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The egg, measured as the ellipse it is, comes back fully onto the nearest monitor's work area
// when less than half of it is on any; a minimised window has no place of its own to keep.
void frmMain::KeepWithinReach()
{
    const auto place = WindowOnScreen::PlaceWithinReach(hwnd, ScreenPlacement::Shape::Ellipse);
    if (!place)
        return;
    // Until the first press, the place to assert again is this one: set before the move, which
    // the window is told of at once.
    if (shownAt)
        shownAt = *place;
    WindowOnScreen::MoveTo(hwnd, *place);
}

// ---- the window procedure -------------------------------------------------------------------

LRESULT frmMain::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == taskbarCreatedMessage && taskbarCreatedMessage != 0) {
        TaskbarCreated();
        return 0;
    }
    if (const auto answered = accessibility.Handle(message, wParam, lParam))
        return *answered;
    switch (message) {
    case WM_PAINT:
        Form_Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_WINDOWPOSCHANGED:
        WatchShownPlace(*reinterpret_cast<const WINDOWPOS*>(lParam));
        fullScreenWatch.PetPlaced(*reinterpret_cast<const WINDOWPOS*>(lParam));
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case kMendShownPlace:
        MendShownPlace();
        return 0;
    case WM_ACTIVATEAPP:
        // Under wine the pet's own activation is all it hears of another program coming to the front.
        fullScreenWatch.ActivationChanged();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_DISPLAYCHANGE:
        KeepWithinReach();
        fullScreenWatch.Check();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case DpiPlacement::kGetDpiScaledSize:
        *reinterpret_cast<SIZE*>(lParam) = DpiPlacement::SizeAt(hwnd, SizeAt(1), static_cast<int>(wParam));
        return TRUE;
    case WM_DPICHANGED:
        DpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWORKAREA)
            KeepWithinReach();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        shownAt.reset();
        Form_MouseDown(RoundButton::Left, PointOf(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        shownAt.reset();
        Form_MouseDown(RoundButton::Right, PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        Form_MouseMove(PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        Form_MouseUp(RoundButton::Left, PointOf(lParam));
        return 0;
    case WM_RBUTTONUP:
        Form_MouseUp(RoundButton::Right, PointOf(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == kTimer1)
            Timer1_Timer();
        else if (wParam == kTimer2)
            Timer2_Timer();
        return 0;
    case WM_CLOSE:
        Unload();
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        // Signing out or shutting down: the closing handler runs as for any other close.
        if (wParam != FALSE)
            Unload();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// ---- the window body: face, dragging, right click, tray messages -------------------------------

void frmMain::Form_Paint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    // The device pixels to paint, widened to whole pixels of the pet.
    const gdi::Rect area{paint.rcPaint.left / scale, paint.rcPaint.top / scale, (paint.rcPaint.right + scale - 1) / scale,
                         (paint.rcPaint.bottom + scale - 1) / scale};
    const gdi::Rect inside = Rects::Intersected(area, Rects::At(0, 0, frame.width(), frame.height()));
    if (!Rects::IsEmpty(inside))
        DibBlit::Show(dc, frame, 0, 0, inside, scale);
    // The buttons in this paint too, so that the window is shown whole: never the egg with black
    // holes where its buttons will be.
    for (const auto& button : picBtn)
        button->PaintOn(dc);
    for (const auto& button : picBtnReset)
        button->PaintOn(dc);
    EndPaint(hwnd, &paint);
}

bool frmMain::InStage(POINT at) const
{
    const WindowLayout::Rect& stage = WindowLayout::kStage;
    return at.x >= stage.x * scale && at.x < (stage.x + stage.width) * scale && at.y >= stage.y * scale
        && at.y < (stage.y + stage.height) * scale;
}

void frmMain::Form_MouseDown(int button, POINT at)
{
    // The stage is a picture box of its own: a press on it never moves the window.
    if (button != RoundButton::Left || InStage(at))
        return;
    ReleaseCapture();
    SendMessageA(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void frmMain::Form_MouseMove(POINT at)
{
    // The tray's messages come as mouse moves whose x is the message (uCallbackMessage); a real
    // movement over the body goes through the same decoding, as it always has.
    if (InStage(at))
        return;
    trayGuard.Notify(at.x);
}

void frmMain::Form_MouseUp(int button, POINT at)
{
    if (button == RoundButton::Right && !InStage(at))
        PopupMenu();
}

void frmMain::RaiseAndFocus()
{
    // The pet has no taskbar button: once minimised, the tray is its only way back.
    if (IsIconic(hwnd))
        ShowWindow(hwnd, SW_RESTORE);
    KeepWithinReach();
    BringWindowToTop(hwnd);
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
}

void frmMain::PopupMenu()
{
    POINT at{};
    GetCursorPos(&at);
    PopupMenuAt(at);
}

void frmMain::PopupMenuAt(POINT at)
{
    // The menu closes when the user clicks elsewhere only if its owner is the foreground window.
    SetForegroundWindow(hwnd);
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(mnuSystemTray, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                         at.x, at.y, 0, hwnd, nullptr));
    PostMessageW(hwnd, WM_NULL, 0, 0);
    // The chosen item's handler runs to its end before the popup returns.
    switch (chosen) {
    case kAlwaysOnTop: mnuAlwaysOnTop_Click(); break;
    case kExit: mnuExit_Click(); break;
    case kAbout: mnuAbout_Click(); break;
    default: break;
    }
}

bool frmMain::AlwaysOnTopChecked() const
{
    return (GetMenuState(mnuSystemTray, kAlwaysOnTop, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void frmMain::mnuAlwaysOnTop_Click()
{
    CheckMenuItem(mnuSystemTray, kAlwaysOnTop, MF_BYCOMMAND | (AlwaysOnTopChecked() ? MF_UNCHECKED : MF_CHECKED));
    const bool on = AlwaysOnTopChecked();
    SetWindowPos(hwnd, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    fullScreenWatch.Follow(hwnd, on);
    // Stored at once as well as at closing: a power cut runs no closing handler.
    alwaysOnTop.Choose(on);
}

void frmMain::mnuExit_Click()
{
    Unload();
}

void frmMain::mnuAbout_Click()
{
    frmAbout::ShowModal(instance, hwnd, art);
}

void frmMain::TaskbarCreated()
{
    // A shell that starts (or starts again) after the pet gets the icon too.
    if (!unloaded)
        trayIcon.Add();
}

void frmMain::Unload()
{
    if (hwnd == nullptr)
        return;
    if (!unloaded)
        Form_QueryUnload();
    DestroyWindow(hwnd);
}

void frmMain::Form_QueryUnload()
{
    unloaded = true;
    trayIcon.Remove();
    alwaysOnTop.Close(AlwaysOnTopChecked());
    StopTimer(Clock::Timer1);
    StopTimer(Clock::Timer2);
}

// ---- clocks and buttons -------------------------------------------------------------------------

void frmMain::Timer1_Timer()
{
    RunRules([this] { petSim.Timer1_Timer(); });
}

void frmMain::Timer2_Timer()
{
    RunRules([this] { petSim.Timer2_Timer(); });
}

void frmMain::picBtn_MouseDown(int index, int button)
{
    if (button == RoundButton::Left)
        picBtn[static_cast<std::size_t>(index)]->SetPicture(art.Surface(Picture::ButtonDown));
}

void frmMain::picBtn_MouseUp(int index, int button)
{
    if (button == RoundButton::Left)
        picBtn[static_cast<std::size_t>(index)]->SetPicture(art.Surface(Picture::ButtonUp));
}

void frmMain::picBtn_Click(int index)
{
    RunRules([this, index] { petSim.picBtn_Click(static_cast<std::int16_t>(index)); });
}

void frmMain::picBtnReset_MouseDown(int index, int button)
{
    if (button == RoundButton::Left)
        picBtnReset[static_cast<std::size_t>(index)]->SetPicture(art.Surface(Picture::SmallDown));
}

void frmMain::picBtnReset_MouseUp(int index, int button)
{
    if (button == RoundButton::Left)
        picBtnReset[static_cast<std::size_t>(index)]->SetPicture(art.Surface(Picture::SmallUp));
}

void frmMain::picBtnReset_Click(int index)
{
    RunRules([this, index] { petSim.picBtnReset_Click(static_cast<std::int16_t>(index)); });
}

// ---- showing the stage ----------------------------------------------------------------------

void frmMain::RunRules(const std::function<void()>& handler)
{
    handler();
    Present();
    accessibility.StageChanged();
}

void frmMain::Present()
{
    const gdi::Rect area = scene.TakeDirty();
    if (Rects::IsEmpty(area) || hwnd == nullptr)
        return;
    scene.Compose(frame, WindowLayout::kStage.x, WindowLayout::kStage.y, area);
    HDC dc = GetDC(hwnd);
    DibBlit::Show(dc, frame, 0, 0, Rects::Moved(area, WindowLayout::kStage.x, WindowLayout::kStage.y), scale);
    ReleaseDC(hwnd, dc);
}

// ---- what the stage asks of the window ---------------------------------------------------------

void frmMain::StartTimer(Clock clock)
{
    TimerState& timer = timers[TimerIndex(clock)];
    timer.running = true;
    if (hwnd != nullptr)
        SetTimer(hwnd, TimerId(clock), timer.period, nullptr);
}

void frmMain::StopTimer(Clock clock)
{
    TimerState& timer = timers[TimerIndex(clock)];
    timer.running = false;
    if (hwnd != nullptr)
        KillTimer(hwnd, TimerId(clock));
}

void frmMain::SetTimerPeriod(Clock clock, std::int32_t ms)
{
    TimerState& timer = timers[TimerIndex(clock)];
    timer.period = static_cast<UINT>(ms);
    // Setting the period of a running clock restarts it: its next tick is a full period away.
    if (timer.running && hwnd != nullptr)
        SetTimer(hwnd, TimerId(clock), timer.period, nullptr);
}

void frmMain::PlayClick()
{
    ClickSound::Play();
}

void frmMain::UnloadWindow()
{
    Unload();
}

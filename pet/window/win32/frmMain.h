#pragma once

#include "pet/stage/win32/ArtStore.h"
#include "pet/window/win32/AlwaysOnTopSetting.h"
#include "pet/window/win32/FullScreenWatch.h"
#include "pet/window/win32/PetAccessibility.h"
#include "pet/window/win32/RoundButton.h"
#include "pet/tray/win32/TrayIcon.h"
#include "pet/stage/win32/StageScene.h"

#include "pet/core/PetStage.h"
#include "pet/core/StageOwner.h"
#include "pet/core/TrayGuard.h"
#include "pet/gdi/Surface.h"
#include "pet/sim/ClockRandomSource.h"
#include "pet/sim/PetSim.h"

#include "common/win32/WindowProcedure.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The pet window: a borderless egg-shaped face with the stage the pet lives on (PetStage), five
// round buttons, a tray icon and a popup menu. It composes the stage's changes into one picture
// of the whole window and shows them with one copy, and gives the rules its clocks, its click and
// its end; clicks, clock ticks and the tray's messages go to small handlers named as the program
// has always named them. Without a toolkit it also builds its own controls, tips, menu and shape,
// keeps its place against wine's misreadings, and draws and cuts everything again at its monitor's
// scale when the DPI changes.
class frmMain : private StageOwner, private WindowProcedure<frmMain> {
public:
    explicit frmMain(HINSTANCE instance);
    ~frmMain() override;
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    static void RegisterClass(HINSTANCE instance, const ArtStore& art);

    // Creates the window and its controls (hidden) at the scale of the monitor it is on, runs the
    // start-up, then shows the window centred on the primary monitor.
    bool Create();
    HWND Handle() const { return hwnd; }
    // The pet's keys, taken from the message loop before they are translated (PetKeyboard).
    bool TranslateKeyboard(const MSG& message) { return accessibility.TakeKey(message); }

private:
    using Clock = sim::Stage::Clock;
    enum MenuItem : UINT { kAlwaysOnTop = 1, kExit = 2, kAbout = 3 };

    friend class WindowProcedure<frmMain>;

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // The window's events, by the names the program has always used.
    void Form_Load();
    void Form_Paint();
    void Form_MouseDown(int button, POINT at);
    void Form_MouseMove(POINT at);
    void Form_MouseUp(int button, POINT at);
    void Form_QueryUnload();
    void Timer1_Timer();
    void Timer2_Timer();
    void picBtn_MouseDown(int index, int button);
    void picBtn_MouseUp(int index, int button);
    void picBtn_Click(int index);
    void picBtnReset_MouseDown(int index, int button);
    void picBtnReset_MouseUp(int index, int button);
    void picBtnReset_Click(int index);
    void mnuAlwaysOnTop_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void TaskbarCreated();

    void BuildButtons();
    void BuildMenu();
    void BuildToolTips();
    void ShapeToEllipses();
    void ShapeToEllipse(HWND window, int width, int height);
    void DpiChanged(int dotsPerInch, const RECT& suggested);
    SIZE SizeAt(int pixelScale) const;
    void Rescale(int newScale);
    void ShowCentred();
    void WatchShownPlace(const WINDOWPOS& place);
    void MendShownPlace();
    void KeepWithinReach();
    void RaiseAndFocus();
    void PopupMenu();
    void PopupMenuAt(POINT at);
    void Unload();
    bool AlwaysOnTopChecked() const;
    bool InStage(POINT at) const;

    // Runs a handler of the rules, then shows what it changed on the stage.
    void RunRules(const std::function<void()>& handler);
    void Present();

    // StageOwner
    void StartTimer(Clock clock) override;
    void StopTimer(Clock clock) override;
    void SetTimerPeriod(Clock clock, std::int32_t ms) override;
    void PlayClick() override;
    void UnloadWindow() override;

    HINSTANCE instance = nullptr;
    int scale = 1; // device pixels per pixel of the pet, from the DPI of the window's monitor
    HWND toolTips = nullptr;
    HMENU mnuSystemTray = nullptr;
    UINT taskbarCreatedMessage = 0;
    ArtStore art;

    gdi::Surface frame; // the whole window at the pet's pixels: the face with the stage on it
    StageScene scene; // picBox
    PetStage stage;

    std::array<std::unique_ptr<RoundButton>, 3> picBtn;
    std::array<std::unique_ptr<RoundButton>, 2> picBtnReset;

    struct TimerState {
        UINT period = 0;
        bool running = false;
    };
    std::array<TimerState, 2> timers{};

    sim::ClockRandomSource random;
    sim::PetSim petSim;
    TrayIcon trayIcon;
    AlwaysOnTopSetting alwaysOnTop;
    TrayGuard trayGuard;
    bool unloaded = false;
    // Where the window was shown, until a press on the body shows that the system agrees or the
    // place has been asserted again once.
    std::optional<POINT> shownAt;
    // While "Always on top" is ticked, keeps the window below a program in full screen in front.
    FullScreenWatch fullScreenWatch;
    // The window for assistive technology and the keyboard.
    PetAccessibility accessibility;
};

#pragma once

#include "PetArt.h"
#include "PictureButton.h"
#include "StageScene.h"
#include "TrayIcon.h"

#include "core/TrayGuard.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "sim/ClockRandomSource.h"
#include "sim/PetSim.h"
#include "sim/Stage.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The pet window: a borderless egg-shaped face with the stage the pet lives on, five round
// buttons, a tray icon and a popup menu. It gives the pet's rules their stage, composes the stage
// into one picture of the whole window and shows what changed with one copy; clicks, clock ticks
// and the tray's messages go to small handlers named as the program has always named them.
class frmMain : public sim::Stage {
public:
    // `scale`: device pixels per pixel of the pet, a whole number.
    frmMain(HINSTANCE instance, int scale);
    ~frmMain() override;
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    static void RegisterClass(HINSTANCE instance, const PetArt& art);

    // Creates the window and its controls (hidden), runs the start-up, then shows the window
    // centred on the primary monitor.
    bool Create();
    HWND Handle() const { return hwnd; }

    // sim::Stage
    void Show(Control control) override;
    void Hide(Control control) override;
    float X(Control control) const override;
    void SetX(Control control, float x) override;
    float NibbetY() const override;
    float NibbetWidth() const override;
    void SetNibbetPicture(sim::PictureHolder from) override;
    sim::PictureHolder NibbetPicture() const override;
    float StageWidth() const override;
    void ClearStage() override;
    void PaintPicture(sim::PictureHolder picture, float x, float y) override;
    gdi::HDC StageDc() override;
    void RefreshStage() override;
    void ClearBubble() override;
    gdi::HDC BubbleDc() override;
    void SetSpeakText(const std::string& text) override;
    void SetSpeakX(float x) override;
    void SetSpeakY(float y) override;
    float SpeakWidth() const override;
    float SpeakHeight() const override;
    int PoopElementCount() const override;
    void CreatePoop(int index) override;
    void RemovePoop(int index) override;
    void SetPoopX(int index, float x) override;
    void SetPoopY(int index, float y) override;
    void SendPoopToBack(int index) override;
    void ShowPoop(int index) override;
    gdi::HDC ScratchDc() override;
    float ScratchWidth() const override;
    float ScratchHeight() const override;
    void StartTimer(Clock clock) override;
    void StopTimer(Clock clock) override;
    void SetTimerPeriod(Clock clock, std::int32_t ms) override;
    float TwipsPerPixelX() const override;
    void PlayClick() override;
    void UnloadWindow() override;
    gdi::Gdi& Gdi() override;

private:
    // A picture of the art store held with a device context of the raster layer.
    struct GdiPicture {
        const gdi::Surface* surface = nullptr;
        gdi::HDC dc = 0;
    };
    enum MenuItem : UINT { kAlwaysOnTop = 1, kExit = 2, kAbout = 3 };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // The window's events, by the names the program has always used.
    void Form_Load();
    void Form_Paint();
    void Form_MouseDown(int button, POINT at);
    void Form_MouseMove(LPARAM lParam);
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

    void BuildStage();
    void BuildButtons();
    void BuildMenu();
    void BuildToolTips();
    void ShapeToEllipse(HWND window, int width, int height);
    void ShowCentred();
    void WatchShownPlace(const WINDOWPOS& place);
    void MendShownPlace();
    void KeepWithinReach();
    void RaiseAndFocus();
    void PopupMenu();
    void Unload();
    bool AlwaysOnTopChecked() const;
    bool InStage(POINT at) const;

    // Runs a handler of the rules, then shows what it changed on the stage.
    void RunRules(const std::function<void()>& handler);
    void Present();
    void FitBifToItsFont();
    SceneItem* ControlItem(Control control) const;
    ScenePicture* PoopElement(int index) const;
    const GdiPicture& PictureFor(sim::PictureHolder holder) const;
    void Place(SceneItem* item, float x, float y);

    HINSTANCE instance = nullptr;
    int scale = 1;
    HWND hwnd = nullptr;
    HWND toolTips = nullptr;
    HMENU mnuSystemTray = nullptr;
    UINT taskbarCreatedMessage = 0;
    PetArt art;

    gdi::Gdi drawingLayer;
    gdi::Surface frame;        // the whole window at the pet's pixels: the face with the stage on it
    gdi::Surface stageSurface; // picBox's persistent drawing
    gdi::Surface bubbleSurface;
    gdi::HDC stageDc = 0;
    gdi::HDC bubbleDc = 0;
    std::array<GdiPicture, 5> pictures;
    GdiPicture scratch;

    StageScene scene;
    SceneBubble* picBubble = nullptr;
    ScenePicture* picNibbet = nullptr;
    ScenePicture* picGlove = nullptr;
    ScenePicture* picCandy = nullptr;
    SceneWord* lblBIF = nullptr;
    std::vector<ScenePicture*> picPoop; // element 0 is the hidden template; removed elements are null
    bool bifFontSet = false;

    // The places the rules set, kept exactly as set (the items sit on whole pixels).
    std::array<float, 5> controlX{};
    float nibbetY = 0;
    sim::PictureHolder nibbetPicture = sim::PictureHolder::NibbetGfx1;
    std::vector<std::array<float, 2>> poopPlace;

    std::array<std::unique_ptr<PictureButton>, 3> picBtn;
    std::array<std::unique_ptr<PictureButton>, 2> picBtnReset;

    struct TimerState {
        UINT period = 0;
        bool running = false;
    };
    std::array<TimerState, 2> timers{};

    sim::ClockRandomSource random;
    sim::PetSim petSim;
    TrayIcon trayIcon;
    TrayGuard trayGuard;
    bool unloaded = false;
    // Where the window was shown, until a press on the body shows that the system agrees or the
    // place has been asserted again once.
    std::optional<POINT> shownAt;
};

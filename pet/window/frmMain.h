#pragma once

#include "stage/ArtStore.h"
#include "desktop/DesktopPlatform.h"
#include "tray/PetTrayIcon.h"
#include "RidingClock.h"
#include "desktop/SystemCloseRequest.h"
#include "core/TrayGuard.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "sim/PetSim.h"
#include "sim/Stage.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class PictureBox;
class QAction;
class QMenu;
class SoundPlayer;
class SpeakLabel;
class StageBox;
class StageBubble;
class StageItem;
class StageLabel;
class StagePicture;

namespace sim {
class RandomSource;
}

// The pet window: a borderless egg-shaped face with the stage the pet lives on, five round
// buttons, a tray icon and a popup menu. It gives the pet's rules their stage over real
// widgets and forwards clicks and clock ticks to them; the rules themselves live in PetSim.
class frmMain : public QWidget, public sim::Stage {
    Q_OBJECT

public:
    // The steps of the start-up, reported in the order they run.
    enum class LoadStep {
        WindowShape,
        CareButtonShape,  // once per care button, with its index
        SmallButtonShape, // once per small button, with its index
        ResetPet,
        SeedRandom,
        LoadPhrases,
        AlwaysOnTop,
        TrayIcon,
    };
    using LoadObserver = std::function<void(LoadStep step, int index)>;

    // `desktop`: what the window is shown on; tests name one, the program takes the current.
    frmMain(SoundPlayer& sound, sim::RandomSource& random,
            DesktopPlatform::Kind desktop = DesktopPlatform::Current());
    ~frmMain() override;

    // The start-up, run once before the window first shows; `observer` sees each step.
    void Load(LoadObserver observer = {});
    // Shows the window centred on its screen.
    void ShowCentred();

    // Handlers of the window's own events, by the names the program has always used.
    void TrayIcon_Notified(std::int32_t message);
    void mnuAlwaysOnTop_Click();
    void mnuExit_Click();
    void mnuAbout_Click();
    void PopupMenu();

    sim::PetSim& Sim() { return petSim; }
    const TrayGuard& Guard() const { return trayGuard; }
    const PetTrayIcon& Tray() const { return trayIcon; }
    bool IsAlwaysOnTop() const;

    // The controls, named as they have always been.
    std::array<PictureBox*, 3> picBtn{};
    std::array<PictureBox*, 2> picBtnReset{};
    StageBox* picBox = nullptr;
    StageBubble* picBubble = nullptr;
    SpeakLabel* lblSpeak = nullptr;
    StagePicture* picNibbet = nullptr;
    StagePicture* picGlove = nullptr;
    StagePicture* picCandy = nullptr;
    StageLabel* lblBIF = nullptr;
    std::vector<StagePicture*> picPoop; // element 0 is the hidden template; removed elements are null
    QTimer Timer1;
    // The needs clock shares the walking ticks' wake-ups (see RidingClock).
    RidingClock Timer2;
    QMenu* mnuSystemTray = nullptr;
    QAction* mnuAlwaysOnTop = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuAbout = nullptr;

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A picture of the art store held as a gdi surface, for the rules' raster copies.
    struct GdiPicture {
        gdi::Surface surface{1, 1};
        gdi::HDC dc = 0;
    };

    void BuildButtons();
    void BuildStage();
    void BuildMenu();
    void BuildGdiPictures();
    void ShapeToEllipse(QWidget& widget);
    void FollowDesktop();

    PictureBox* NewRoundButton(const QRect& place, const char* tip, ArtStore::Picture released);
    void ShowWhileLeftButton(PictureBox& button, Qt::MouseButton mouseButton, ArtStore::Picture picture);
    void picBtn_MouseDown(int index, Qt::MouseButton button);
    void picBtn_MouseUp(int index, Qt::MouseButton button);
    void picBtnReset_MouseDown(int index, Qt::MouseButton button);
    void picBtnReset_MouseUp(int index, Qt::MouseButton button);
    void Form_QueryUnload();
    void ApplyAlwaysOnTop();
    void FitBifToItsFont();
    void RaiseAndFocus();
    void StartClocks();

    // Runs a handler of the rules, then sends the display what it changed on the stage.
    void RunRules(const std::function<void()>& handler);
    StageItem* ControlItem(Control control) const;
    StagePicture* PoopElement(int index) const; // null for a removed or unknown element
    // The walking clock is a QTimer and the needs clock a RidingClock; both take the same calls.
    template <class Action>
    void OnClock(Clock clock, Action action)
    {
        if (clock == Clock::Timer1)
            action(Timer1);
        else
            action(Timer2);
    }
    GdiPicture& PictureFor(sim::PictureHolder holder);
    const GdiPicture& PictureFor(sim::PictureHolder holder) const;
    const QPixmap& PixmapFor(sim::PictureHolder holder) const;
    static void Place(StageItem* item, float x, float y);

    SoundPlayer& sound;
    sim::RandomSource& random;
    DesktopPlatform::Kind desktop;
    ArtStore art;
    gdi::Gdi drawingLayer;
    gdi::Surface stageSurface;
    gdi::Surface bubbleSurface;
    gdi::HDC stageDc = 0;
    gdi::HDC bubbleDc = 0;
    std::array<GdiPicture, 5> pictures;
    GdiPicture scratch;

    // The places the rules set, kept exactly as set (the widgets sit on whole pixels).
    std::array<float, 5> controlX{};
    float nibbetY = 0;
    sim::PictureHolder nibbetPicture = sim::PictureHolder::NibbetGfx1;
    std::vector<QPointF> poopPlace;

    sim::PetSim petSim;
    PetTrayIcon trayIcon;
    TrayGuard trayGuard;
    SystemCloseRequest systemClose{*this};
    bool unloaded = false;
    bool framePainted = false;
    bool bifFontSet = false;

    enum class Drag { None, Manual };
    Drag drag = Drag::None;
    QPoint dragOffset;
};

#pragma once

#include "pet/stage/qt/ArtStore.h"
#include "pet/desktop/qt/DesktopPlatform.h"
#include "pet/tray/qt/TrayIcon.h"
#include "pet/window/qt/AlwaysOnTopSetting.h"
#include "pet/window/qt/RidingClock.h"
#include "pet/desktop/qt/SystemCloseRequest.h"
#include "pet/core/TrayGuard.h"
#include "pet/sim/PetSim.h"
#include "pet/core/StageOwner.h"
#include "pet/stage/qt/StageControls.h"
#include "pet/stage/qt/WidgetScene.h"
#include "common/qt/WindowOnScreen.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class PictureBox;
class QAction;
class QMenu;
class SoundPlayer;
class StageNarration;

namespace sim {
class RandomSource;
}

// The pet window: a borderless egg-shaped face with the stage the pet lives on (PetStage), five
// round buttons, a tray icon and a popup menu. It forwards clicks and clock ticks to the rules,
// which live in PetSim, and gives them its clocks, its click and its end.
class frmMain : public QWidget, private StageOwner {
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
    StageControls& Stage() { return stage; }
    const TrayGuard& Guard() const { return trayGuard; }
    const TrayIcon& Tray() const { return trayIcon; }
    bool IsAlwaysOnTop() const;

    // The controls, named as they have always been; the stage's are the stage's.
    std::array<PictureBox*, 3> picBtn{};
    std::array<PictureBox*, 2> picBtnReset{};
    QTimer Timer1;
    // The needs clock shares the walking ticks' wake-ups (see RidingClock).
    RidingClock Timer2;
    QMenu* mnuSystemTray = nullptr;
    QAction* mnuAlwaysOnTop = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuAbout = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildButtons();
    void BuildMenu();
    void ShapeToEllipse(QWidget& widget);
    void FollowDesktop();
    void FollowScale();

    PictureBox* NewRoundButton(const QRect& place, const char* tip, ArtStore::Picture released);
    void ShowWhileLeftButton(PictureBox& button, Qt::MouseButton mouseButton, ArtStore::Picture picture);
    void picBtn_MouseDown(int index, Qt::MouseButton button);
    void picBtn_MouseUp(int index, Qt::MouseButton button);
    void picBtnReset_MouseDown(int index, Qt::MouseButton button);
    void picBtnReset_MouseUp(int index, Qt::MouseButton button);
    void Form_QueryUnload();
    void ApplyAlwaysOnTop();
    void RaiseAndFocus();
    void StartClocks();

    // Runs a handler of the rules, then sends the display what it changed on the stage.
    void RunRules(const std::function<void()>& handler);
    // The walking clock is a QTimer and the needs clock a RidingClock; both take the same calls.
    template <class Action>
    void OnClock(sim::Stage::Clock clock, Action action)
    {
        if (clock == sim::Stage::Clock::Timer1)
            action(Timer1);
        else
            action(Timer2);
    }

    // StageOwner
    void StartTimer(sim::Stage::Clock clock) override;
    void StopTimer(sim::Stage::Clock clock) override;
    void SetTimerPeriod(sim::Stage::Clock clock, std::int32_t ms) override;
    void PlayClick() override;
    void UnloadWindow() override;

    SoundPlayer& sound;
    sim::RandomSource& random;
    DesktopPlatform::Kind desktop;
    ArtStore art;
    WidgetScene scene{*this, art};
    StageControls stage{scene, *this};
    sim::PetSim petSim;
    TrayIcon trayIcon;
    TrayGuard trayGuard;
    AlwaysOnTopSetting alwaysOnTop;
    SystemCloseRequest systemClose{*this};
    WindowOnScreen onScreen{*this, ScreenPlacement::Shape::Ellipse};
    bool unloaded = false;
    bool framePainted = false;
    // What the stage tells assistive technology, told again after every handler of the rules.
    StageNarration* narration = nullptr;

    enum class Drag { None, Manual };
    Drag drag = Drag::None;
    QPoint dragOffset;
};

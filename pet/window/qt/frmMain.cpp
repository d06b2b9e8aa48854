#include "pet/window/qt/frmMain.h"

#include "pet/window/qt/AlwaysOnTopSetting.h"
#include "pet/window/qt/PetKeyboard.h"
#include "pet/window/qt/RoundButton.h"
#include "pet/core/SoundPlayer.h"
#include "pet/core/WindowLayout.h"
#include "pet/desktop/qt/ProgramEnd.h"
#include "pet/desktop/qt/TaskbarStates.h"
#include "pet/stage/qt/PictureBox.h"
#include "pet/stage/qt/QtGeometry.h"
#include "pet/stage/qt/StageScene.h"
#include "pet/stage/qt/StageNarration.h"
#include "pet/stage/qt/StageView.h"

#ifdef QUIBBLON_HAS_ABOUT
#include "pet/about/qt/frmAbout.h"
#endif

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using Picture = ArtStore::Picture;
using QtGeometry::ToQRect;
using QtGeometry::ToQSize;

// Qt blends a picture under a clip of many rows (the egg's outline) on helper threads that it
// starts for the purpose once the clip reaches some hundred rows. The face drawn in bands of
// fewer rows is painted on this thread: several times faster for its size, above all for the
// first frame, which would otherwise wait for the threads to start.
void DrawInBands(QPainter& painter, const QPixmap& picture, qreal deviceScale)
{
    constexpr int kDeviceRowsPerBand = 64;
    const int scale = static_cast<int>(deviceScale);
    // Bands meet exactly only on whole device rows.
    if (scale < 1 || scale != deviceScale || picture.devicePixelRatio() != 1) {
        painter.drawPixmap(0, 0, picture);
        return;
    }
    const int rows = std::max(1, kDeviceRowsPerBand / scale);
    for (int top = 0; top < picture.height(); top += rows)
        painter.drawPixmap(QPoint(0, top), picture, QRect(0, top, picture.width(), std::min(rows, picture.height() - top)));
}

} // namespace

frmMain::frmMain(SoundPlayer& clickSound, sim::RandomSource& randomSource, DesktopPlatform::Kind shownOn)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
    , sound(clickSound)
    , random(randomSource)
    , desktop(shownOn)
    , petSim(stage, randomSource)
    , trayGuard({[this] { RaiseAndFocus(); }, [this] { PopupMenu(); }})
{
    setWindowTitle(QString::fromLatin1(WindowLayout::kTitle));
    setWindowIcon(art.ProgramIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    FollowDesktop();
    // The designed client size; the start-up gives the window the size of its face picture.
    resize(ToQSize(WindowLayout::kDesignedSize));
    BuildButtons();
    BuildMenu();
    new PetKeyboard(*this, *mnuSystemTray, {picBtnReset[0], picBtnReset[1], picBtn[0], picBtn[1], picBtn[2]});
    narration = new StageNarration(*stage.picBox, [this] { return StageView::Of(petSim.State(), stage); });

    Timer1.setInterval(WindowLayout::kTimer1Period);
    Timer2.setInterval(WindowLayout::kTimer2Period);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        RunRules([this] { petSim.Timer1_Timer(); });
        Timer2.RideAlong();
    });
    connect(&Timer2, &RidingClock::timeout, this, [this] { RunRules([this] { petSim.Timer2_Timer(); }); });
    connect(&onScreen, &WindowOnScreen::ScaleChanged, this, &frmMain::FollowScale);
    connect(&trayIcon, &TrayIcon::Notified, this, &frmMain::TrayIcon_Notified);
    connect(&trayIcon, &TrayIcon::MenuItemChosen, this,
            [this](QAction* item) { trayGuard.ChooseMenuItem([item] { item->trigger(); }); });
    QCoreApplication::instance()->installNativeEventFilter(&systemClose);
    trayIcon.Hold(true);
}

frmMain::~frmMain() = default;

// Where the window's shape alone leaves the outside of the egg painted (black under XWayland,
// the face colour on Wayland), the window is translucent and paints that outside transparent.
void frmMain::FollowDesktop()
{
    if (DesktopPlatform::NeedsTransparentOutside(desktop)) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // Qt makes a tool window without a parent transient for an unmapped window of its own, and
    // weston's XWayland window manager mostly leaves a window with an unmapped parent unshown;
    // nor does it honour a tool window's place. The taskbar states keep the plain window out of
    // taskbars just as well.
    if (desktop == DesktopPlatform::Kind::XWayland)
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

PictureBox* frmMain::NewRoundButton(const QRect& place, const char* tip, Picture released)
{
    auto* button = new RoundButton(this);
    button->SetPicture(art.Pixmap(released));
    button->move(place.topLeft());
    button->setToolTip(QString::fromLatin1(tip));
    button->setCursor(art.ClickCursor());
    return button;
}

void frmMain::BuildButtons()
{
    for (std::size_t i = 0; i < picBtn.size(); ++i) {
        PictureBox* button = NewRoundButton(ToQRect(WindowLayout::kCareButtons[i]), WindowLayout::kCareButtonTips[i],
                                            Picture::ButtonUp);
        const int index = static_cast<int>(i);
        connect(button, &PictureBox::MouseDown, this, [this, index](Qt::MouseButton b) { picBtn_MouseDown(index, b); });
        connect(button, &PictureBox::MouseUp, this, [this, index](Qt::MouseButton b) { picBtn_MouseUp(index, b); });
        connect(button, &PictureBox::Click, this,
                [this, index] { RunRules([this, index] { petSim.picBtn_Click(static_cast<std::int16_t>(index)); }); });
        picBtn[i] = button;
    }
    for (std::size_t i = 0; i < picBtnReset.size(); ++i) {
        PictureBox* button = NewRoundButton(ToQRect(WindowLayout::kSmallButtons[i]), WindowLayout::kSmallButtonTips[i],
                                            Picture::SmallUp);
        const int index = static_cast<int>(i);
        connect(button, &PictureBox::MouseDown, this,
                [this, index](Qt::MouseButton b) { picBtnReset_MouseDown(index, b); });
        connect(button, &PictureBox::MouseUp, this,
                [this, index](Qt::MouseButton b) { picBtnReset_MouseUp(index, b); });
        connect(button, &PictureBox::Click, this, [this, index] {
            RunRules([this, index] { petSim.picBtnReset_Click(static_cast<std::int16_t>(index)); });
        });
        picBtnReset[i] = button;
    }
}

void frmMain::BuildMenu()
{
    mnuSystemTray = new QMenu(QStringLiteral("blah"), this);
    mnuAlwaysOnTop = mnuSystemTray->addAction(QString::fromLatin1(WindowLayout::kMenuAlwaysOnTop));
    mnuAlwaysOnTop->setCheckable(true);
    mnuExit = mnuSystemTray->addAction(QString::fromLatin1(WindowLayout::kMenuExit));
    mnuAbout = mnuSystemTray->addAction(QString::fromLatin1(WindowLayout::kMenuAbout));
    // A checkable item flips its own check mark when chosen; the handler then applies it.
    connect(mnuAlwaysOnTop, &QAction::triggered, this, &frmMain::ApplyAlwaysOnTop);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    // Wayland lets no client keep itself above others: the item shows it cannot, rather than a
    // check mark that does nothing. The stored choice is kept for the next run on X.
    mnuAlwaysOnTop->setEnabled(DesktopPlatform::CanStayOnTop(desktop));
}

void frmMain::Load(LoadObserver observer)
{
    auto step = [&observer](LoadStep done, int index = 0) {
        if (observer)
            observer(done, index);
    };
    setFixedSize(art.Pixmap(Picture::Face).size());
    ShapeToEllipse(*this);
    step(LoadStep::WindowShape);
    for (std::size_t i = 0; i < picBtn.size(); ++i) {
        ShapeToEllipse(*picBtn[i]);
        step(LoadStep::CareButtonShape, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < picBtnReset.size(); ++i) {
        ShapeToEllipse(*picBtnReset[i]);
        step(LoadStep::SmallButtonShape, static_cast<int>(i));
    }
    petSim.ResetPet();
    step(LoadStep::ResetPet);
    random.Seed();
    step(LoadStep::SeedRandom);
    petSim.LoadPhrases();
    step(LoadStep::LoadPhrases);
    if (alwaysOnTop.Load() && mnuAlwaysOnTop->isEnabled())
        mnuAlwaysOnTop_Click();
    step(LoadStep::AlwaysOnTop);
    trayIcon.Add(art.ProgramIcon(), mnuSystemTray);
    step(LoadStep::TrayIcon);
    // The clocks run from the moment the window handles events.
    QTimer::singleShot(0, this, &frmMain::StartClocks);
}

void frmMain::ShowCentred()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        QRect frame = rect();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    onScreen.BringBack();
    if (DesktopPlatform::HasX11Window(desktop))
        TaskbarStates::SkipTaskbarAndPager(*this);
    show();
}

void frmMain::StartClocks()
{
    if (unloaded)
        return;
    Timer1.start();
    Timer2.start();
}

void frmMain::ShapeToEllipse(QWidget& widget)
{
    widget.setMask(QRegion(QRect(QPoint(0, 0), widget.size()), QRegion::Ellipse));
}

// The window system holds the egg's shape in device pixels, set once by Qt: at another scale it is
// given again. The buttons' shapes are Qt's own, kept in the window's units, and follow by themselves.
void frmMain::FollowScale()
{
    if (QWindow* window = windowHandle())
        window->setMask(mask());
}

// ---- the round buttons' press feedback --------------------------------------------------

void frmMain::ShowWhileLeftButton(PictureBox& button, Qt::MouseButton mouseButton, Picture picture)
{
    if (mouseButton == Qt::LeftButton)
        button.SetPicture(art.Pixmap(picture));
}

void frmMain::picBtn_MouseDown(int index, Qt::MouseButton button)
{
    ShowWhileLeftButton(*picBtn[static_cast<std::size_t>(index)], button, Picture::ButtonDown);
}

void frmMain::picBtn_MouseUp(int index, Qt::MouseButton button)
{
    ShowWhileLeftButton(*picBtn[static_cast<std::size_t>(index)], button, Picture::ButtonUp);
}

void frmMain::picBtnReset_MouseDown(int index, Qt::MouseButton button)
{
    ShowWhileLeftButton(*picBtnReset[static_cast<std::size_t>(index)], button, Picture::SmallDown);
}

void frmMain::picBtnReset_MouseUp(int index, Qt::MouseButton button)
{
    ShowWhileLeftButton(*picBtnReset[static_cast<std::size_t>(index)], button, Picture::SmallUp);
}

// ---- tray, menu, closing ----------------------------------------------------------------

void frmMain::TrayIcon_Notified(std::int32_t message)
{
    trayGuard.Notify(message);
}

void frmMain::RaiseAndFocus()
{
    // The pet has no taskbar button: once minimised, or off every screen, the tray is its only way back.
    onScreen.BringBack();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    // Wayland hands the focus out itself and would only log that it cannot.
    if (desktop != DesktopPlatform::Kind::Wayland)
        activateWindow();
    setFocus(Qt::OtherFocusReason);
}

void frmMain::PopupMenu()
{
    mnuSystemTray->exec(QCursor::pos());
}

void frmMain::mnuAlwaysOnTop_Click()
{
    mnuAlwaysOnTop->trigger();
}

void frmMain::ApplyAlwaysOnTop()
{
    const bool on = mnuAlwaysOnTop->isChecked();
    // Once the native window exists, through it: changing the widget's flags would re-create the
    // window, which flickers and may jump. Before that, the flag simply goes with the creation.
    if (QWindow* window = windowHandle())
        window->setFlag(Qt::WindowStaysOnTopHint, on);
    else
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Stored at once as well as at closing: a dying display or a power cut runs no closing handler.
    alwaysOnTop.Choose(on);
}

bool frmMain::IsAlwaysOnTop() const
{
    const QWindow* window = windowHandle();
    const Qt::WindowFlags flags = window != nullptr ? window->flags() : windowFlags();
    return flags.testFlag(Qt::WindowStaysOnTopHint);
}

void frmMain::mnuExit_Click()
{
    close();
}

void frmMain::mnuAbout_Click()
{
#ifdef QUIBBLON_HAS_ABOUT
    frmAbout box(this);
    box.exec();
#endif
    // The pet window may have been closed by the system while the box was open.
    ProgramEnd::QuitWhenNoWindowIsLeft();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!unloaded)
        Form_QueryUnload();
    event->accept();
    QTimer::singleShot(0, qApp, &ProgramEnd::QuitWhenNoWindowIsLeft);
}

void frmMain::Form_QueryUnload()
{
    unloaded = true;
    trayIcon.Remove();
    if (mnuAlwaysOnTop->isEnabled())
        alwaysOnTop.Close(mnuAlwaysOnTop->isChecked());
    Timer1.stop();
    Timer2.stop();
}

// ---- the window body: face, dragging, right click ------------------------------------------

void frmMain::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        // Everything outside the egg is see-through; the egg is exactly the window's shape.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setClipRegion(mask().isEmpty() ? QRegion(rect()) : mask());
    }
    painter.fillRect(rect(), palette().color(QPalette::Base));
    DrawInBands(painter, art.Pixmap(Picture::Face), devicePixelRatio());
    if (!framePainted) {
        framePainted = true;
        // The tray icon waits for the first frame (see TrayIcon::Hold): it goes to its tray
        // once the frame has been sent.
        QTimer::singleShot(0, this, [this] { trayIcon.Hold(false); });
    }
}

void frmMain::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QWindow* window = windowHandle();
    if (window != nullptr && window->startSystemMove())
        return;
    // Without a window manager to move it, the window follows the mouse itself.
    drag = Drag::Manual;
    dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

// Only a manual drag: a movement of the mouse over the body is never read as a tray message.
void frmMain::mouseMoveEvent(QMouseEvent* event)
{
    if (drag == Drag::Manual && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - dragOffset);
}

void frmMain::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag = Drag::None;
    else if (event->button() == Qt::RightButton)
        PopupMenu();
}

// ---- the rules' calls on the window ------------------------------------------------------

void frmMain::RunRules(const std::function<void()>& handler)
{
    handler();
    stage.Present();
    narration->Update();
}

void frmMain::StartTimer(sim::Stage::Clock clock)
{
    OnClock(clock, [](auto& timer) { timer.start(); });
}

void frmMain::StopTimer(sim::Stage::Clock clock)
{
    OnClock(clock, [](auto& timer) { timer.stop(); });
}

void frmMain::SetTimerPeriod(sim::Stage::Clock clock, std::int32_t ms)
{
    // Both clocks restart when their period is set while running: the next tick is a full period away.
    OnClock(clock, [ms](auto& timer) { timer.setInterval(ms); });
}

void frmMain::PlayClick()
{
    sound.PlayClick();
}

void frmMain::UnloadWindow()
{
    close();
}

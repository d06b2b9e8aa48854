#include "common/qt/WindowOnScreen.h"

#include "common/qt/X11FramePosition.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace {

ScreenPlacement::Rect ToRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// The primary screen first: it wins a tie.
std::vector<ScreenPlacement::Screen> CurrentScreens()
{
    std::vector<ScreenPlacement::Screen> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        screens.push_back({ToRect(primary->geometry()), ToRect(primary->availableGeometry())});
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.push_back({ToRect(screen->geometry()), ToRect(screen->availableGeometry())});
    }
    return screens;
}

} // namespace

WindowOnScreen::WindowOnScreen(QWidget& watched, ScreenPlacement::Shape windowShape)
    : window(watched)
    , shape(windowShape)
{
    auto* application = qGuiApp;
    for (QScreen* screen : QGuiApplication::screens())
        Watch(screen);
    connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        Watch(screen);
        BringBackSoon();
    });
    connect(application, &QGuiApplication::screenRemoved, this, &WindowOnScreen::BringBackSoon);
    connect(application, &QGuiApplication::primaryScreenChanged, this, &WindowOnScreen::BringBackSoon);
    window.installEventFilter(this);
}

WindowOnScreen::~WindowOnScreen() = default;

void WindowOnScreen::Watch(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &WindowOnScreen::BringBackSoon);
    connect(screen, &QScreen::availableGeometryChanged, this, &WindowOnScreen::BringBackSoon);
}

// Once the events already queued, the rest of the same reconfiguration, have been handled.
void WindowOnScreen::BringBackSoon()
{
    if (bringBackPending)
        return;
    bringBackPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            bringBackPending = false;
            BringBack();
        },
        Qt::QueuedConnection);
}

void WindowOnScreen::BringBack()
{
    // Once Qt knows the window's place again, BringBack runs anyway.
    if (!PlacesWindows() || !PlaceKnown())
        return;
    const auto place = ScreenPlacement(CurrentScreens(), shape).PlaceFor(ToRect(window.frameGeometry()));
    if (place)
        window.move(place->x, place->y);
}

bool WindowOnScreen::PlaceKnown() const
{
    return truePlace == nullptr || truePlace->PlaceKnown();
}

// What came while the place was not known is answered now, at the true place and its scale.
void WindowOnScreen::PlaceLearned()
{
    if (!FollowScale())
        BringBackSoon();
}

// A Wayland client neither knows nor sets where its window is: the compositor keeps it in reach.
bool WindowOnScreen::PlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool WindowOnScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window || window.windowHandle() == nullptr)
        return false;
    // Until the native window exists, the widget only guesses its screen from its place.
    if (event->type() == QEvent::Show && scale == 0) {
        scale = window.devicePixelRatioF();
        // The rule and the scale are judged at the place Qt holds: on X11 it is kept true.
        if (X11FramePosition::Applies()) {
            truePlace = std::make_unique<X11FramePosition>(*window.windowHandle());
            connect(truePlace.get(), &X11FramePosition::PlaceLearned, this, &WindowOnScreen::PlaceLearned);
        }
    }
    // A size for the new scale is asked for at the place Qt holds: not while that may be the corner.
    else if (event->type() == QEvent::ScreenChangeInternal && scale != 0 && PlaceKnown()) {
        FollowScale();
    }
    return false;
}

// Whether the window is shown at another scale than the one it was sized for; it is sized again then.
bool WindowOnScreen::FollowScale()
{
    if (window.devicePixelRatioF() == scale)
        return false;
    scale = window.devicePixelRatioF();
    QWindow* handle = window.windowHandle();
    const QSize fixed = window.minimumSize();
    if (handle != nullptr && fixed == window.maximumSize() && !fixed.isEmpty()) {
        // The same limits again would be taken as no change: the window system would keep them in
        // the old scale's device pixels, and refuse the new size.
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.setFixedSize(fixed);
        // Qt may count the widget at that size already and skip the resize: the native window is
        // resized all the same.
        handle->resize(fixed);
    }
    emit ScaleChanged();
    BringBackSoon();
    return true;
}

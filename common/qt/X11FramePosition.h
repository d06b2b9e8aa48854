#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPoint>

#include <cstdint>

class QWindow;

// Keeps Qt's idea of where a top-level window lies true on X11 while a window manager takes the
// window into its frame.
//
// Qt does not trust the place a real ConfigureNotify gives: it asks the X server where the window
// lies on the root at the moment it handles the event. A window manager that has just reparented
// the window may not have moved its new frame from the root's corner yet; Qt then takes the corner
// for the window's place, and a manager that puts the frame exactly where the window asked to be
// never says otherwise. What Qt derives from that place goes wrong with it: a system move starts
// from the corner, so the window jumps by its own distance from it at the first drag, and the
// screen, the scale and the within-reach rule are judged at the corner.
//
// So a new frame is watched until the window manager shows it, in place by then; once the events
// already queued have been handled, the window's place is asked for and, if Qt holds another,
// told to Qt as a window manager tells it (never asked of the window manager) and learned once Qt
// has taken it. Nothing is asked at any other time: while the user drags the window the window
// manager owns its place, and a request then would end the drag.
//
// Until then Qt's place may be the corner: whatever asks the window system for a geometry made
// from it (a new size for another scale, a move into reach) would really move the window there.
// PlaceKnown() says when Qt's place can be acted on again.
class X11FramePosition : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // Watches `window` from now on; it must have its native window already.
    explicit X11FramePosition(QWindow& window);
    ~X11FramePosition() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Whether Qt runs on X11 here: elsewhere there is nothing to watch.
    static bool Applies();

    // Whether Qt's place for the window is the true one: the window has no frame, or its frame
    // has been shown and the place asked for since.
    bool PlaceKnown() const { return frame == 0 || checked; }

signals:
    // Qt's place for the window is true again after a new frame.
    void PlaceLearned();

private:
    void Reparented(std::uint32_t parent);
    void FrameShown();
    void WatchFrame(bool watch);
    void CheckSoon();
    void Check();
    // Whether Qt's place was wrong and the true one has been told.
    bool Correct();
    bool TellPlace(QPoint truth);
    void Moved();
    void Learned();

    QWindow& window;
    std::uint32_t client = 0; // the native window
    std::uint32_t root = 0;
    std::uint32_t frame = 0; // the window manager's frame around it; 0 while it has none
    bool watchingFrame = false;
    bool checkPending = false;
    bool checked = false; // the place was asked for since the window came into its frame
    bool toldPlace = false; // told, and Qt has not moved the window since
};

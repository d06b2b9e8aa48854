#pragma once

#include "common/ScreenPlacement.h"

#include <QObject>

#include <memory>

class QScreen;
class QWidget;
class X11FramePosition;

// Keeps a top-level window within reach while the screens change under it: an output added,
// removed, moved or resized, the primary changed, a panel that takes room. Each change is answered
// once the window system has told all of it (the changes of one reconfiguration come as several
// signals), by ScreenPlacement's rule. Moving to a screen of another scale factor, Qt keeps the
// native window at its old size in device pixels; a window of fixed size is given that size again
// at the new scale, and ScaleChanged lets the window redo what else it set in device pixels.
// Only signals: nothing runs while the screens stay as they are.
class WindowOnScreen : public QObject {
    Q_OBJECT

public:
    WindowOnScreen(QWidget& window, ScreenPlacement::Shape shape);
    ~WindowOnScreen() override;

    // Moves the window the shortest way fully onto the nearest screen when less than half of it
    // is on the screens' available areas; leaves it where it is otherwise. While a window manager
    // frames the window on X11 its place is not known; the rule runs once it is.
    void BringBack();

signals:
    // The window is now shown at another device pixel ratio, its fixed size already given again.
    void ScaleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QScreen* screen);
    void BringBackSoon();
    bool FollowScale();
    bool PlaceKnown() const;
    void PlaceLearned();
    static bool PlacesWindows();

    QWidget& window;
    ScreenPlacement::Shape shape;
    qreal scale = 0; // the device pixel ratio it is shown at; 0 until it is shown
    bool bringBackPending = false;
    std::unique_ptr<X11FramePosition> truePlace; // on X11, from the first show
};

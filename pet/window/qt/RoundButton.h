#pragma once

#include "pet/stage/qt/PictureBox.h"

// One of the pet window's round buttons (FEED, BEAT, CLEAN UP POOP, QUIT, RESET): a picture box
// that the keyboard and assistive technology can press too. Tab reaches it, never a mouse click,
// so the mouse behaves as it always has; Space or Enter presses it as the left mouse button does:
// down while the key is held, up and click when it is released. It shows a ring while it has
// the focus, once the keyboard has been used in its window.
class RoundButton : public PictureBox {
    Q_OBJECT

public:
    explicit RoundButton(QWidget* parent);

    // A whole click at once, as assistive technology presses: down, up, click.
    void Press();
    bool ShowsFocusRing() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static bool IsPressKey(const QKeyEvent& event);

    bool keyHeld = false;
};

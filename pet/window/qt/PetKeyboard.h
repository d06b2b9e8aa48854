#pragma once

#include <QObject>

#include <vector>

class QMenu;
class QWidget;

// The pet window's keyboard: Tab walks the round buttons in their order on the window (QUIT and
// RESET beside the stage, then FEED, BEAT and CLEAN UP POOP below it), and the menu key or
// Shift+F10 opens the popup menu by the focused button, or by the window's middle. Until Tab is
// pressed the window itself holds the focus, so a key pressed after a click on the body presses
// nothing unseen.
class PetKeyboard : public QObject {
    Q_OBJECT

public:
    // `buttons` in the order Tab reaches them; all of them are children of `window`.
    PetKeyboard(QWidget& window, QMenu& menu, std::vector<QWidget*> buttons);

    // The button Tab reaches from the focused one (or from the window), `step` buttons on.
    QWidget* Next(const QWidget* focused, int step) const;

    // Where the menu opens from the keyboard, in screen coordinates.
    QPoint MenuPlace() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool OpensMenu(const QEvent& event);
    // +1 for Tab, -1 for Shift+Tab, 0 for any other event.
    static int TabStep(const QEvent& event);
    void MoveFocus(int step);

    QWidget& window;
    QMenu& menu;
    std::vector<QWidget*> buttons;
};

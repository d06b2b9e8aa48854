/*
 * Steers keyboard use of the pet window through one event filter on the window and on each button.
 * Tab and Shift+Tab cycle the focus through the given button list, and the menu key or Shift+F10
 * opens the popup menu beside the focus.
 */
#include "pet/window/qt/PetKeyboard.h"

#include "pet/core/FocusCycle.h"

#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

PetKeyboard::PetKeyboard(QWidget& petWindow, QMenu& popupMenu, std::vector<QWidget*> tabOrder)
    : QObject(&petWindow)
    , window(petWindow)
    , menu(popupMenu)
    , buttons(std::move(tabOrder))
{
    // Tab is taken where it is pressed, before Qt walks its own focus chain (the order the
    // controls were made in); the menu keys a button does not take come up to the window.
    window.installEventFilter(this);
    for (QWidget* button : buttons)
        button->installEventFilter(this);
    window.setFocus(Qt::OtherFocusReason);
}

int PetKeyboard::TabStep(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return 0;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    // Shift+Tab may arrive either as Backtab or as Tab with Shift held, and both count as a step
    // back.
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier)))
        return -1;
    return key.key() == Qt::Key_Tab ? 1 : 0;
}

QWidget* PetKeyboard::Next(const QWidget* focused, int step) const
{
    const int next = FocusCycle::Next(FocusCycle::IndexOf(buttons, focused), static_cast<int>(buttons.size()), step);
    // A negative result from FocusCycle::Next yields no button, and MoveFocus then leaves the
    // focus where it is.
    return next < 0 ? nullptr : buttons[static_cast<std::size_t>(next)];
}

void PetKeyboard::MoveFocus(int step)
{
    QWidget* next = Next(window.focusWidget(), step);
    if (next == nullptr)
        return;
    // Marks the change as made by the keyboard, which RoundButton::ShowsFocusRing needs before it
    // draws its ring.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool PetKeyboard::OpensMenu(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.isAutoRepeat())
        return false;
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

QPoint PetKeyboard::MenuPlace() const
{
    const QWidget* focused = window.focusWidget();
    // Only a child of the window keeps the menu by itself; focus on the window, elsewhere or
    // nowhere uses the window's centre.
    if (focused != nullptr && focused != &window && window.isAncestorOf(focused))
        return focused->mapToGlobal(focused->rect().center());
    return window.mapToGlobal(window.rect().center());
}

bool PetKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (const int step = TabStep(*event); step != 0) {
        event->accept();
        MoveFocus(step);
        return true;
    }
    // Tab is handled for any watched object, but the menu keys only when the window is the target,
    // so a button sees them first.
    if (watched != &window || !OpensMenu(*event))
        return false;
    event->accept();
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    menu.exec(MenuPlace());
    return true;
}

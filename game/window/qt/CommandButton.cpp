/*
 * Turns a plain Return or keypad Enter into a click and leaves every other key to QPushButton.
 */
#include "game/window/qt/CommandButton.h"

#include <QKeyEvent>

CommandButton::CommandButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked off because keypad Enter carries it; Ctrl+Enter or Shift+Enter
    // falls through.
    const bool plainKey = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enterKey && plainKey) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

#include "pet/window/qt/RoundButton.h"

#include "pet/window/qt/PetAccessibility.h"

#include <QKeyEvent>
#include <QPainter>

RoundButton::RoundButton(QWidget* parent)
    : PictureBox(parent)
{
    setFocusPolicy(Qt::TabFocus);
    PetAccessibility::Install();
}

void RoundButton::Press()
{
    emit MouseDown(Qt::LeftButton);
    emit MouseUp(Qt::LeftButton);
    emit Click();
}

bool RoundButton::ShowsFocusRing() const
{
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void RoundButton::paintEvent(QPaintEvent* event)
{
    PictureBox::paintEvent(event);
    if (!ShowsFocusRing())
        return;
    // Just inside the button's circle, in the colour scheme's highlight, two pixels wide so that it
    // shows on the grey of both pictures.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

bool RoundButton::IsPressKey(const QKeyEvent& event)
{
    const int key = event.key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

void RoundButton::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool plain = modifiers == Qt::NoModifier || modifiers == Qt::KeypadModifier;
    if (!IsPressKey(*event) || !plain) {
        PictureBox::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || keyHeld)
        return;
    keyHeld = true;
    // A key press is keyboard use: the ring shows from now on, as after a Tab.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    update();
    emit MouseDown(Qt::LeftButton);
}

void RoundButton::keyReleaseEvent(QKeyEvent* event)
{
    if (!IsPressKey(*event)) {
        PictureBox::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() || !keyHeld)
        return;
    keyHeld = false;
    emit MouseUp(Qt::LeftButton);
    emit Click();
}

// A key held while the focus moves away is not a press: the button comes up without a click.
void RoundButton::focusOutEvent(QFocusEvent* event)
{
    if (keyHeld) {
        keyHeld = false;
        emit MouseUp(Qt::LeftButton);
    }
    PictureBox::focusOutEvent(event);
}

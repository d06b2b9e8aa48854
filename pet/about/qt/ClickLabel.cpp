#include "pet/about/qt/ClickLabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ClickLabel::Press()
{
    emit MouseDown(Qt::LeftButton);
    emit MouseUp(Qt::LeftButton);
    emit Click();
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        primaryHeld = true;
    event->accept();
    emit MouseDown(event->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseUp(event->button());
    if (event->button() != Qt::LeftButton || !primaryHeld)
        return;
    primaryHeld = false;
    // Like a button, a press dragged off the control and released elsewhere is no click.
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click belongs to the double click, which raises no
    // MouseDown and no Click of its own: a link opens once, however fast it is clicked twice.
    event->accept();
}

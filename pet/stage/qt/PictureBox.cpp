#include "pet/stage/qt/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, AutoSize autoSize)
    : QWidget(parent)
    , autoSize(autoSize)
{
}

void PictureBox::SetPicture(const QPixmap& newPicture)
{
    picture = newPicture;
    if (autoSize == AutoSize::On) {
        resize(picture.size());
        // The picture covers the whole box, so nothing beneath it needs painting first.
        setAttribute(Qt::WA_OpaquePaintEvent, !picture.hasAlphaChannel());
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseDown(event->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseUp(event->button());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

// A quick second click is still a click of its own, as the care buttons are pressed in bursts.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

#include "PictureBox.h"

#include "gdi/Surface.h"

#include <QImage>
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

void PictureBox::SetDrawing(const gdi::Surface* surface)
{
    drawing = surface;
    setAttribute(Qt::WA_OpaquePaintEvent, surface != nullptr);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (drawing != nullptr && drawing->Bits() != nullptr) {
        // The surface's 0x00BBGGRR words are R, G, B, X bytes in memory: shown without a copy.
        const QImage image(reinterpret_cast<const uchar*>(drawing->Bits()), drawing->width(), drawing->height(),
                           drawing->width() * 4, QImage::Format_RGBX8888);
        painter.drawImage(0, 0, image);
    }
    if (!picture.isNull())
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

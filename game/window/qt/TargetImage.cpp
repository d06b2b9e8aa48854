/*
 * Draws one target's picture at its device-independent size, or a red disc when the picture did
 * not load. It emits clicked for a left-button press followed by a release inside its square.
 * Showing or hiding it sends the parent an ObjectReorder event, because the board's accessible
 * children are only its shown widgets.
 */
#include "game/window/qt/TargetImage.h"

#include "game/window/qt/BoardAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

TargetImage::TargetImage(QPixmap picture, QWidget* parent)
    : QWidget(parent), picture(std::move(picture))
{
    setFocusPolicy(Qt::NoFocus);
    BoardAccessible::Install();
}

void TargetImage::setVisible(bool visible)
{
    // isHidden() equal to the new visibility means the state really flips, so setting the same
    // value twice sends no event.
    const bool changes = isHidden() == visible;
    QWidget::setVisible(visible);
    if (changes && parentWidget() != nullptr) {
        QAccessibleEvent reorder(parentWidget(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}

void TargetImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // No smooth transform: on a high-density screen each picture pixel stays a crisp square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (picture.isNull()) {
        PaintStandIn(painter);
        return;
    }
    painter.drawPixmap(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()), picture);
}

// Keeps the game playable while its pictures are missing.
void TargetImage::PaintStandIn(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(QColor(200, 0, 0));
    painter.drawEllipse(rect().adjusted(2, 2, -2, -2));
}

void TargetImage::mousePressEvent(QMouseEvent* event)
{
    pressed = event->button() == Qt::LeftButton;
}

void TargetImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed;
    pressed = false;
    // A release counts only after a left press on this widget and inside its rect, so dragging off
    // the square cancels the hit.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

#pragma once

#include <QPixmap>
#include <QWidget>

class QPainter;

// One target: its picture drawn unscaled over the background, clickable anywhere in its square.
class TargetImage final : public QWidget {
    Q_OBJECT

public:
    TargetImage(QPixmap picture, QWidget* parent);

    // A hit as a click makes it; assistive technology's press.
    void Hit() { emit clicked(); }
    // Assistive technology learns of a target that shows or hides with the window's children.
    void setVisible(bool visible) override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintStandIn(QPainter& painter);

    QPixmap picture;
    bool pressed = false;
};

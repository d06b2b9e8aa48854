#pragma once

#include <QPixmap>
#include <QWidget>

namespace gdi {
class Surface;
}

// A borderless picture box. It shows its persistent drawing (a gdi surface, when it has one)
// and over it its picture at the picture's own size, scaled without smoothing so pixel art
// stays sharp on scaled screens. With AutoSize it takes the size of its picture. It keeps its
// mouse events to itself, so a press on it never reaches the window body beneath.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    enum class AutoSize { Off, On };

    explicit PictureBox(QWidget* parent, AutoSize autoSize = AutoSize::On);

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture; }
    // The surface stays owned by the caller and must outlive the box.
    void SetDrawing(const gdi::Surface* surface);

signals:
    void MouseDown(Qt::MouseButton button);
    void MouseUp(Qt::MouseButton button);
    // A left press and release over the box.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    AutoSize autoSize = AutoSize::On;
    QPixmap picture;
    const gdi::Surface* drawing = nullptr;
};

#pragma once

#include <QPixmap>
#include <QWidget>

// A borderless picture box on the window's face (the round buttons). It shows its picture at
// the picture's own size, scaled without smoothing so pixel art stays sharp on scaled screens. With AutoSize it takes the size of its picture. It keeps its
// mouse events to itself, so a press on it never reaches the window body beneath.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    enum class AutoSize { Off, On };

    explicit PictureBox(QWidget* parent, AutoSize autoSize = AutoSize::On);

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture; }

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
};

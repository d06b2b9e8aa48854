#pragma once

#include <QLabel>

// A label or picture box that raises the forms events MouseDown, MouseUp and Click.
// It keeps every press for itself, so a control lying on another one takes the click alone.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // A whole primary click at once, as assistive technology presses: down, up, click.
    void Press();

signals:
    void MouseDown(Qt::MouseButton button);
    void MouseUp(Qt::MouseButton button);
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool primaryHeld = false;
};

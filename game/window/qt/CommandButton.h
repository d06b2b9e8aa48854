#pragma once

#include <QPushButton>

// A push button that Enter presses as well as Space while it has the keyboard focus, as users
// of a desktop window expect.
class CommandButton final : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

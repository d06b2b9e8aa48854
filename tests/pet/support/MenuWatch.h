#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Runs `whileOpen` once the popup menu is showing, then closes it. It watches only while it
// lives: a menu that never opens must not leave a poll behind that calls into a finished test.
class MenuWatch {
public:
    explicit MenuWatch(std::function<void()> whileOpen)
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this, whileOpen = std::move(whileOpen)] {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr)
                return;
            poll.stop();
            whileOpen();
            popup->close();
        });
        poll.start();
    }

private:
    QTimer poll;
};

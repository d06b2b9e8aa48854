#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>

class QWidget;

// Lets the system's close request reach the pet window while a modal box (the about box, its
// message box) blocks it. Qt drops a close request to a blocked window, so a session ending with
// the about box open would end the program without removing the icon or saving the setting.
class SystemCloseRequest : public QAbstractNativeEventFilter {
public:
    // The X atoms that name the request; zero where the program does not run on X.
    struct Atoms {
        std::uint32_t wmProtocols = 0;
        std::uint32_t wmDeleteWindow = 0;
    };

    // Atoms from the display the program runs on.
    explicit SystemCloseRequest(QWidget& window);
    SystemCloseRequest(QWidget& window, Atoms atoms);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& window;
    Atoms atoms;
};

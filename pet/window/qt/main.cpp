#include "pet/sound/qt/CanberraSoundPlayer.h"
#include "common/qt/DesktopIdentity.h"
#include "pet/desktop/qt/DesktopPlatform.h"
#include "pet/desktop/qt/ProgramEnd.h"
#include "common/qt/QuitOnSignal.h"
#include "pet/desktop/qt/RootCrossingEvents.h"
#include "pet/desktop/qt/SessionBus.h"
#include "pet/window/qt/frmMain.h"
#include "pet/sim/ClockRandomSource.h"

#include <QApplication>

#include <chrono>

int main(int argc, char* argv[])
{
    // The pet lives all day on a few small repaints a second (measured with bench/pet.sh): Qt's
    // own event dispatcher costs about half the CPU of the GLib one, and sending those few
    // hundred pixels without shared memory spares the completion events that woke the program
    // some fifteen times a second.
    for (const char* name : {"QT_NO_GLIB", "QT_XCB_NO_MITSHM"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "1");
    }
    // The longest the session bus may hold the start; one that answers does so within milliseconds.
    constexpr std::chrono::seconds busBound(2);
    // While the program has a single thread.
    SessionBus::NameAddress(busBound);
    DesktopPlatform::Choice platform;
    QApplication app(argc, argv);
    platform.Forget();
    // Connected while the window is built, the bus delays the first frame no longer.
    SessionBus sessionBus;
    // Ended by a signal, the pet unloads as on the system's close request: icon gone, setting saved.
    // Caught from here on, a signal during the start ends the pet so too, once the event loop runs.
    frmMain* pet = nullptr;
    QuitOnSignal quitOnSignal(QuitOnSignal::EndingSignals(), [&pet] {
        if (pet != nullptr)
            ProgramEnd::CloseEveryWindow(*pet);
    });
    DesktopIdentity::Apply(QUIBBLON_APP_ID, QStringLiteral("QUIBBLON"));
    QApplication::setOrganizationName(QStringLiteral("QUIBBLON"));
    // The pet window is a tool window (no taskbar button); the program ends on its own terms.
    QApplication::setQuitOnLastWindowClosed(false);

    CanberraSoundPlayer sound([] { QApplication::beep(); });
    sim::ClockRandomSource random;
    frmMain window(sound, random);
    pet = &window;
    window.Load();
    sessionBus.AwaitAnswer(busBound);
    window.ShowCentred();
    // A round trip to the X server, taken while the window manager maps the window.
    RootCrossingEvents::StopListening();
    return app.exec();
}

#include "sound/CanberraSoundPlayer.h"
#include "DesktopIdentity.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/ProgramEnd.h"
#include "QuitOnSignal.h"
#include "desktop/RootCrossingEvents.h"
#include "frmMain.h"
#include "sim/ClockRandomSource.h"

#include <QApplication>
#include <QDBusConnection>

#include <thread>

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
    DesktopPlatform::Choice platform;
    QApplication app(argc, argv);
    platform.Forget();
    // Qt connects to the session bus at its first use and holds the asking thread until the bus
    // has answered. The first use is the accessibility bridge, as the window's buttons show and
    // before the window is mapped; connected on a thread of its own while the window is built,
    // the bus delays the first frame no longer.
    std::jthread sessionBus([] { QDBusConnection::sessionBus(); });
    DesktopIdentity::Apply(QUIBBLON_APP_ID, QStringLiteral("QUIBBLON"));
    QApplication::setOrganizationName(QStringLiteral("QUIBBLON"));
    // The pet window is a tool window (no taskbar button); the program ends on its own terms.
    QApplication::setQuitOnLastWindowClosed(false);

    CanberraSoundPlayer sound([] { QApplication::beep(); });
    sim::ClockRandomSource random;
    frmMain window(sound, random);
    window.Load();
    sessionBus.join();
    window.ShowCentred();
    // A round trip to the X server, taken while the window manager maps the window.
    RootCrossingEvents::StopListening();
    // Ended by a signal, the pet unloads as on the system's close request: icon gone, setting saved.
    QuitOnSignal quitOnSignal(QuitOnSignal::EndingSignals(), [&window] { ProgramEnd::CloseEveryWindow(window); });
    return app.exec();
}

#include "CanberraSoundPlayer.h"
#include "frmMain.h"
#include "sim/ClockRandomSource.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The pet lives all day on a few timer ticks a second; Qt's own event dispatcher wakes less
    // and costs about half the CPU of the GLib one for it (measured with bench/pet.sh).
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUIBBLON"));
    QApplication::setOrganizationName(QStringLiteral("QUIBBLON"));
    // The pet window is a tool window (no taskbar button); the program ends on its own terms.
    QApplication::setQuitOnLastWindowClosed(false);

    CanberraSoundPlayer sound([] { QApplication::beep(); });
    sim::ClockRandomSource random;
    frmMain window(sound, random);
    window.Load();
    window.ShowCentred();
    return app.exec();
}

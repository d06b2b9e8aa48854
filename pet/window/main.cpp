#include "CanberraSoundPlayer.h"
#include "frmMain.h"
#include "sim/ClockRandomSource.h"

#include <QApplication>

int main(int argc, char* argv[])
{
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

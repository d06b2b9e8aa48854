/*
 * Starts the Qt build of the game: one window fed by a real clock and a seeded random source, run
 * until the event loop ends.
 */
#include "common/qt/DesktopIdentity.h"
#include "game/window/qt/WindowClock.h"
#include "common/qt/QuitOnSignal.h"
#include "game/rules/SeededRandomSource.h"
#include "game/window/qt/frmMain.h"

#include <QApplication>

int main(int, char* argv[])
{
    // The game takes no command-line options, not even the toolkit's own.
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    DesktopIdentity::Apply(BONKADOO_APP_ID, QStringLiteral("Bonkadoo"));
    QApplication::setApplicationVersion("1.00");

    // Declared before the form, so both outlive it.
    WindowClock clock;
    SeededRandomSource random;
    frmMain form(clock, random);
    QApplication::setWindowIcon(form.windowIcon());
    form.show();
    // An ending signal closes the windows instead of killing the process, so exec returns once the
    // last one has gone.
    QuitOnSignal quitOnSignal(QuitOnSignal::EndingSignals(), [] { QApplication::closeAllWindows(); });
    return QApplication::exec();
}

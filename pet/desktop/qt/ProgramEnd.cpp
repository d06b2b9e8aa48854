#include "pet/desktop/qt/ProgramEnd.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace ProgramEnd {

// Ends the program once no lasting window is visible; popups, tool tips and the desktop widget do
// not keep it alive.
void QuitWhenNoWindowIsLeft()
{
    // Returns at the first visible window that counts, and quits only when none is found.
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        const bool isTransient = type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop;
        if (widget->isVisible() && !isTransient)
            return;
    }
    QCoreApplication::quit();
}

void CloseEveryWindow(QWidget& petWindow)
{
    petWindow.close();
    QApplication::closeAllWindows();
    // Modal loops unwind first; the check then finds no window left.
    QTimer::singleShot(0, qApp, &QuitWhenNoWindowIsLeft);
}

} // namespace ProgramEnd

/*
 * Quits the application once no visible top-level widget is left other than popups, tool tips and
 * the desktop widget.
 */
#include "ProgramEnd.h"

#include <QApplication>
#include <QWidget>

namespace ProgramEnd {

void QuitWhenNoWindowIsLeft()
{
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        const bool isTransient = type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop;
        if (widget->isVisible() && !isTransient)
            return;
    }
    QCoreApplication::quit();
}

} // namespace ProgramEnd

/*
 * Names the running program for the desktop: one id is both the application name and the desktop
 * file name, beside a separate display name.
 */
#include "common/qt/DesktopIdentity.h"

#include <QGuiApplication>

namespace DesktopIdentity {

void Apply(const char* applicationId, const QString& displayName)
{
    const QString id = QString::fromLatin1(applicationId);
    QGuiApplication::setApplicationName(id);
    QGuiApplication::setDesktopFileName(id);
    QGuiApplication::setApplicationDisplayName(displayName);
}

} // namespace DesktopIdentity

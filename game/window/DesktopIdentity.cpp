#include "DesktopIdentity.h"

#include <QGuiApplication>

#ifndef BONKADOO_APP_ID
#error "BONKADOO_APP_ID: the application id, set by the build"
#endif

const char* DesktopIdentity::Id()
{
    return BONKADOO_APP_ID;
}

void DesktopIdentity::Apply()
{
    const QString id = QString::fromLatin1(Id());
    QGuiApplication::setApplicationName(id);
    QGuiApplication::setDesktopFileName(id);
    // A window with no title of its own is named after the display name, as it was after the
    // application name before.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Bonkadoo"));
}

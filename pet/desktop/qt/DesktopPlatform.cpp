#include "pet/desktop/qt/DesktopPlatform.h"

#include <QGuiApplication>
#include <QScreen>

// Sorts the running desktop into the kinds DesktopPlatform acts on. Before the application exists,
// it also picks the platform plugin through QT_QPA_PLATFORM, which Choice sets and takes back.
DesktopPlatform::Kind DesktopPlatform::Classify(const QString& platformName, const QString& screenName)
{
    if (platformName == QLatin1String("xcb"))
        return screenName.startsWith(QLatin1String("XWAYLAND")) ? Kind::XWayland : Kind::X11;
    // Names such as wayland-egl start with wayland.
    if (platformName.startsWith(QLatin1String("wayland")))
        return Kind::Wayland;
    return Kind::Other;
}

DesktopPlatform::Kind DesktopPlatform::Current()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return Classify(QGuiApplication::platformName(), screen != nullptr ? screen->name() : QString());
}

QByteArray DesktopPlatform::PreferredPlatform(const Environment& environment)
{
    // Only a Wayland session that also has DISPLAY, with no platform chosen by the user, gets xcb;
    // every other case leaves Qt to choose.
    if (!environment.qpaPlatform.isEmpty() || environment.waylandDisplay.isEmpty()
        || environment.x11Display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

DesktopPlatform::Choice::Choice()
{
    const QByteArray platform = PreferredPlatform(
        {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")});
    if (platform.isEmpty())
        return;
    qputenv("QT_QPA_PLATFORM", platform);
    set = true;
}

void DesktopPlatform::Choice::Forget()
{
    // Only a value this Choice set is removed, so a user's own setting survives and a second call
    // does nothing.
    if (set)
        qunsetenv("QT_QPA_PLATFORM");
    set = false;
}

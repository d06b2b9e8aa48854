#pragma once

#include <QByteArray>
#include <QString>

// What the desktop the pet runs on can do for a borderless egg-shaped window, as measured on
// weston and sway (native and through XWayland), on Xvfb with and without xcompmgr, and on
// openbox. A shaped X window shows the desktop around it on plain and composited X servers;
// XWayland paints the shaped-off part black and Wayland shapes only the input, so there the
// outside of the egg is made transparent instead. Only X windows can keep themselves on top,
// place themselves and stay out of a taskbar.
class DesktopPlatform {
public:
    enum class Kind {
        X11,      // an X server of its own, composited or not
        XWayland, // the X server of a Wayland session
        Wayland,  // native Wayland
        Other,    // offscreen, minimal, ...
    };

    // From Qt's platform name and the primary screen's name (XWayland names its outputs
    // XWAYLAND0, XWAYLAND1, ...).
    static Kind Classify(const QString& platformName, const QString& screenName);
    // The desktop of the running application.
    static Kind Current();

    static bool NeedsTransparentOutside(Kind kind) { return kind == Kind::XWayland || kind == Kind::Wayland; }
    static bool CanStayOnTop(Kind kind) { return kind != Kind::Wayland; }
    static bool HasX11Window(Kind kind) { return kind == Kind::X11 || kind == Kind::XWayland; }

    // The platform the pet asks Qt for: on a Wayland session that offers XWayland, X11, where
    // "Always on top" and the centred start work (GNOME's and KDE's compositors honour them for
    // X clients); a platform the user chose with QT_QPA_PLATFORM is left alone. Empty: Qt's own
    // choice.
    struct Environment {
        QByteArray qpaPlatform;    // QT_QPA_PLATFORM
        QByteArray waylandDisplay; // WAYLAND_DISPLAY
        QByteArray x11Display;     // DISPLAY
    };
    static QByteArray PreferredPlatform(const Environment& environment);

    // Sets QT_QPA_PLATFORM for the application about to be made, and takes it back once the
    // application exists, so programs the pet starts (a browser for a link) choose for themselves.
    class Choice {
    public:
        Choice();
        ~Choice() { Forget(); }
        Choice(const Choice&) = delete;
        Choice& operator=(const Choice&) = delete;
        void Forget();

    private:
        bool set = false;
    };
};

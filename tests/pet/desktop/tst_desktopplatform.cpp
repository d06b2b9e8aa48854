/*
 * Tests DesktopPlatform's decisions and its one side effect on the environment. Classify turns the
 * Qt platform name and a screen name into a Kind; CanStayOnTop, NeedsTransparentOutside and
 * HasX11Window answer per Kind; PreferredPlatform picks a QT_QPA_PLATFORM value from three
 * environment strings; Choice applies that pick until Forget removes it.
 */
#include "pet/desktop/qt/DesktopPlatform.h"

#include <QtTest>

// What the pet makes of the desktop it runs on, and which platform it asks Qt for.
class DesktopPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void theDesktopIsToldByPlatformAndScreen_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("kind");
        using Kind = DesktopPlatform::Kind;
        // Under xcb the screen name alone separates XWayland, whose outputs are named XWAYLAND0 or
        // XWAYLAND1 here, from a real X server's outputs such as screen or HDMI-1.
        QTest::newRow("X server") << "xcb" << "screen" << int(Kind::X11);
        QTest::newRow("X server, named output") << "xcb" << "HDMI-1" << int(Kind::X11);
        QTest::newRow("XWayland") << "xcb" << "XWAYLAND0" << int(Kind::XWayland);
        QTest::newRow("XWayland, second output") << "xcb" << "XWAYLAND1" << int(Kind::XWayland);
        QTest::newRow("Wayland") << "wayland" << "WL-1" << int(Kind::Wayland);
        // Both Wayland plugin names count as Wayland, even with an empty screen name.
        QTest::newRow("Wayland with EGL") << "wayland-egl" << "" << int(Kind::Wayland);
        // A platform that is neither X nor Wayland, such as offscreen, is Other.
        QTest::newRow("offscreen") << "offscreen" << "offscreen" << int(Kind::Other);
    }
    void theDesktopIsToldByPlatformAndScreen()
    {
        QFETCH(QString, platform);
        QFETCH(QString, screen);
        QFETCH(int, kind);
        QCOMPARE(int(DesktopPlatform::Classify(platform, screen)), kind);
    }

    // XWayland sits between the two: it has an X11 window that can stay on top, yet like native
    // Wayland it needs a transparent outside.
    void onlyXCanKeepOnTopAndOnlyWaylandSessionsNeedATransparentOutside()
    {
        using Kind = DesktopPlatform::Kind;
        QVERIFY(DesktopPlatform::CanStayOnTop(Kind::X11));
        QVERIFY(DesktopPlatform::CanStayOnTop(Kind::XWayland));
        QVERIFY(!DesktopPlatform::CanStayOnTop(Kind::Wayland));
        QVERIFY(!DesktopPlatform::NeedsTransparentOutside(Kind::X11));
        QVERIFY(DesktopPlatform::NeedsTransparentOutside(Kind::XWayland));
        QVERIFY(DesktopPlatform::NeedsTransparentOutside(Kind::Wayland));
        QVERIFY(DesktopPlatform::HasX11Window(Kind::XWayland));
        QVERIFY(!DesktopPlatform::HasX11Window(Kind::Wayland));
    }

    void aWaylandSessionWithXWaylandRunsThePetOnX_data()
    {
        QTest::addColumn<QByteArray>("qpaPlatform");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("x11Display");
        QTest::addColumn<QByteArray>("chosen");
        // Columns are QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY, the order the brace
        // initialiser below passes them; an empty result leaves the choice to Qt.
        QTest::newRow("Wayland session with XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                                       << QByteArray("xcb");
        QTest::newRow("Wayland without XWayland: Qt's choice") << QByteArray() << QByteArray("wayland-0")
                                                               << QByteArray() << QByteArray();
        QTest::newRow("X session: Qt's choice") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray();
        // A QT_QPA_PLATFORM that is already set wins, so nothing is returned even where XWayland
        // is available.
        QTest::newRow("the user's choice stands") << QByteArray("wayland") << QByteArray("wayland-0")
                                                  << QByteArray(":0") << QByteArray();
    }
    void aWaylandSessionWithXWaylandRunsThePetOnX()
    {
        QFETCH(QByteArray, qpaPlatform);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, x11Display);
        QFETCH(QByteArray, chosen);
        QCOMPARE(DesktopPlatform::PreferredPlatform({qpaPlatform, waylandDisplay, x11Display}), chosen);
    }

    void theChoiceIsTakenBackOnceTheApplicationExists()
    {
        // The caller's QT_QPA_PLATFORM is saved first and put back at the end, since Choice writes
        // to the process environment.
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("WAYLAND_DISPLAY", "wayland-test");
        qputenv("DISPLAY", ":99");
        {
            // With both displays set and no platform set, constructing Choice writes xcb into
            // QT_QPA_PLATFORM; Forget then removes the variable altogether rather than leaving xcb
            // behind.
            DesktopPlatform::Choice choice;
            QCOMPARE(qgetenv("QT_QPA_PLATFORM"), QByteArray("xcb"));
            choice.Forget();
            QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        }
        qputenv("QT_QPA_PLATFORM", before);
    }
};

QTEST_GUILESS_MAIN(DesktopPlatformTest)
#include "tst_desktopplatform.moc"

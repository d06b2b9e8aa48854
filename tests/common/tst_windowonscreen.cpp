// A window kept within reach while a window manager of the test's own frames it
// (FramingWindowManager.h), on two outputs of different scale factors: DUMMY0 at 1x on the left,
// DUMMY1 at 2x on its right (run by with_two_outputs.sh).
#include "tests/common/FramingWindowManager.h"
#include "common/qt/WindowOnScreen.h"
#include "common/qt/X11FramePosition.h"

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

constexpr QSize kSize{140, 170};

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

// The native window's size on the X server, in device pixels.
QSize NativeSize(const QWidget& window)
{
    xcb_connection_t* connection = QtConnection();
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window.winId())), nullptr);
    const QSize size = geometry != nullptr ? QSize(geometry->width, geometry->height) : QSize();
    std::free(geometry);
    return size;
}

} // namespace

class TestWindowOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!X11FramePosition::Applies())
            QSKIP("needs Qt on X11 (QT_QPA_PLATFORM=xcb)");
        const QScreen* twice = ScreenNamed(QStringLiteral("DUMMY1"));
        if (twice == nullptr || twice->devicePixelRatio() != 2.0)
            QSKIP("needs the outputs DUMMY0 at 1x and DUMMY1 at 2x");
    }

    // The corner Qt takes for the window's place lies on the 1x output: a new size for that scale,
    // asked for there, would really move the window to the corner.
    void aFrameAtTheCornerOfAnotherScaleMovesNothing()
    {
        FramingWindowManager manager;
        QVERIFY2(manager.Managing(), "another window manager runs on this display");
        const QScreen* twice = ScreenNamed(QStringLiteral("DUMMY1"));
        const QPoint asked = twice->geometry().topLeft() + QPoint(100, 100);
        QWidget window;
        window.setFixedSize(kSize);
        window.move(asked);
        WindowOnScreen onScreen(window, ScreenPlacement::Shape::Ellipse);
        window.show();

        QTRY_VERIFY(manager.MapRequest() != 0);
        manager.FrameAtCorner(manager.MapRequest());
        QTRY_COMPARE(window.screen()->name(), QStringLiteral("DUMMY0"));
        QCoreApplication::processEvents();
        RoundTrip(QtConnection());
        QVERIFY2(!manager.AskedToConfigure(), "the window asked for a place or size made from the corner");

        // This window manager answers no request: the word of the place is what Qt goes by.
        manager.PlaceAndShow(twice->geometry().topLeft() + QPoint(200, 200), true);
        QTRY_COMPARE(window.pos(), asked);
        QCOMPARE(window.screen()->name(), QStringLiteral("DUMMY1"));
        QTRY_COMPARE(NativeSize(window), kSize * 2);
    }
};

QTEST_MAIN(TestWindowOnScreen)
#include "tst_windowonscreen.moc"

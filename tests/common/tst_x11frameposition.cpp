// Qt's idea of a window's place while a window manager frames it, on a private X server with a
// window manager of the test's own (FramingWindowManager.h).
#include "tests/common/FramingWindowManager.h"
#include "common/qt/X11FramePosition.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

constexpr QPoint kAskedFor{300, 200};
constexpr QSize kSize{140, 170};

} // namespace

class TestX11FramePosition : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!X11FramePosition::Applies())
            QSKIP("needs Qt on X11 (QT_QPA_PLATFORM=xcb)");
    }

    void learnsThePlaceOnceTheFrameIsShown_data()
    {
        QTest::addColumn<bool>("told");
        QTest::newRow("placed without a word") << false;
        QTest::newRow("placed and told") << true;
    }

    void learnsThePlaceOnceTheFrameIsShown()
    {
        QFETCH(bool, told);
        FramingWindowManager manager;
        QVERIFY2(manager.Managing(), "another window manager runs on this display");
        QWindow window;
        window.setGeometry(QRect(kAskedFor, kSize));
        window.create();
        X11FramePosition truePlace(window);
        QSignalSpy learned(&truePlace, &X11FramePosition::PlaceLearned);
        // What hears that the place is learned acts on Qt's place at once: it must be the true one.
        QPoint placeWhenLearned;
        connect(&truePlace, &X11FramePosition::PlaceLearned, this, [&] { placeWhenLearned = window.position(); });
        window.show();

        QTRY_VERIFY(manager.MapRequest() != 0);
        manager.FrameAtCorner(manager.MapRequest());
        // Qt takes the unplaced frame's corner for the window's place, and is not to be trusted.
        QTRY_COMPARE(window.position(), QPoint(0, 0));
        QVERIFY(!truePlace.PlaceKnown());

        manager.PlaceAndShow(kAskedFor, told);
        QTRY_COMPARE(window.position(), kAskedFor);
        QTRY_COMPARE(learned.count(), 1);
        QCOMPARE(placeWhenLearned, kAskedFor);
        QVERIFY(truePlace.PlaceKnown());
        // Once its place is known the window stays put: whatever it asked of the window manager,
        // asked and handled by now.
        QCoreApplication::processEvents();
        RoundTrip(QtConnection());
        if (told)
            QVERIFY2(!manager.AskedToConfigure(), "the window asked to be moved though Qt knew its place");
    }

    void aWindowWithoutFrameIsLeftAlone()
    {
        QWindow window;
        window.setGeometry(QRect(kAskedFor, kSize));
        window.create();
        X11FramePosition truePlace(window);
        window.show();
        QTRY_VERIFY(window.isExposed());
        QCOMPARE(window.position(), kAskedFor);
        QVERIFY(truePlace.PlaceKnown());
    }
};

QTEST_MAIN(TestX11FramePosition)
#include "tst_x11frameposition.moc"

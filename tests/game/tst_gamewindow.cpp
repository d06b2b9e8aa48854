/*
 * Drives the game's main window through Qt Test and checks its start-up state, fixed size, control
 * places, texts, fonts, focus, round behaviour and rendered pixels. Each test builds a fresh
 * WindowRig, which constructs frmMain over a FakeClock and a ScriptedRandomSource. Time therefore
 * moves only when a test calls Advance, and each target draw is fixed in advance. Controls are
 * found by object name. A data-driven check pairs a _data slot that fills named rows with a slot
 * that fetches one row per run. Pixel checks grab the window into an RGB32 image and skip when a
 * picture resource does not load.
 */
#include "tests/game/fakes/FakeClock.h"
#include "tests/game/fakes/ScriptedRandomSource.h"
#include "game/window/qt/frmMain.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The window over a clock the test moves by hand and scripted target draws.
struct WindowRig {
    // Searches all descendants for the name and type. A missing or wrongly typed control stops the
    // whole run through qFatal, not just one test, so no caller ever dereferences null.
    template <typename Control>
    Control* Find(const QString& name) const
    {
        auto* control = window.findChild<Control*>(name);
        if (!control) {
            qFatal("no control %s", qPrintable(name));
        }
        return control;
    }

    QString Text(const QString& label) const { return Find<QLabel>(label)->text(); }
    // Target n is the child named Image followed by n, so Target(7) finds Image7.
    QWidget* Target(int target) const { return Find<QWidget>(QString("Image%1").arg(target)); }

    void ShowAndActivate()
    {
        window.show();
        // QVERIFY inside a void helper returns only from the helper on failure, but the failure is
        // still recorded against the calling test.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void ClickStartGame(int firstTarget)
    {
        // The draw is scripted before the click because starting the game consumes a draw to pick
        // the first shown target. DrawFor supplies the value that makes firstTarget the visible
        // one, as the round tests below check.
        random.Script({ScriptedRandomSource::DrawFor(firstTarget)});
        QTest::mouseClick(Find<QPushButton>("Command1"), Qt::LeftButton);
    }

    // Members are built in declaration order, so clock and random exist before window is built
    // from them, and window is destroyed first. The start lies a quarter second past a whole
    // second, so one 0.75 s advance ends the first wait, as startGameIsDisabledWhileARoundRuns
    // relies on.
    FakeClock clock{36000.25};
    ScriptedRandomSource random;
    frmMain window{clock, random};
};

QImage Grab(QWidget& window)
{
    // Converting to RGB32 gives every grabbed pixel full alpha, so pixel() values compare directly
    // with the background image converted the same way.
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestGameWindow : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsZeroesAndNoTargetBeforeTheWindowFirstShows()
    {
        // The layout's "20" and "200" are gone before the window is first shown.
        WindowRig rig;
        QCOMPARE(rig.Text("Label1"), QString("0"));
        QCOMPARE(rig.Text("Label4"), QString("0"));
        QCOMPARE(rig.Text("Label6"), QString("0"));
        // Label5 still shows its own name because nothing at start-up writes to it.
        QCOMPARE(rig.Text("Label5"), QString("Label5"));
        for (int target = 1; target <= targetCount; ++target) {
            QVERIFY(rig.Target(target)->isHidden());
        }
        QVERIFY(rig.Find<QPushButton>("Command1")->isEnabled());
        QVERIFY(rig.Find<QPushButton>("Command2")->isEnabled());
    }

    void theWindowHasAFixedClientAreaAndOnlyACloseBox()
    {
        // 491 x 384 pixels, no resizing, no minimise or maximise box.
        WindowRig rig;
        QCOMPARE(rig.window.windowTitle(), QString("Bonkadoo"));
        // Setting minimum and maximum to the same size as the window keeps it from being resized.
        QCOMPARE(rig.window.size(), QSize(491, 384));
        QCOMPARE(rig.window.minimumSize(), QSize(491, 384));
        QCOMPARE(rig.window.maximumSize(), QSize(491, 384));
        const Qt::WindowFlags flags = rig.window.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void everyControlSitsAtItsPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // Each rectangle is x, y, width and height inside the window. Command3 at y 416 and Label5
        // and Label6 at y 400 lie below the 384-pixel-tall window, which
        // theUnseenControlsLieBelowTheClientArea relies on.
        QTest::newRow("Command1") << "Command1" << QRect(24, 328, 145, 41);
        QTest::newRow("Command2") << "Command2" << QRect(176, 328, 137, 41);
        QTest::newRow("Command3") << "Command3" << QRect(232, 416, 49, 13);
        QTest::newRow("Label1") << "Label1" << QRect(352, 336, 41, 41);
        QTest::newRow("Label2") << "Label2" << QRect(336, 320, 65, 17);
        QTest::newRow("Label3") << "Label3" << QRect(416, 320, 65, 17);
        QTest::newRow("Label4") << "Label4" << QRect(408, 336, 81, 33);
        QTest::newRow("Label5") << "Label5" << QRect(16, 400, 73, 17);
        QTest::newRow("Label6") << "Label6" << QRect(104, 400, 89, 17);
        const QList<QPoint> targets{{24, 104}, {104, 120}, {136, 192}, {208, 184}, {32, 256}, {272, 112},
                                    {312, 184}, {40, 176}, {184, 112}, {360, 104}, {432, 112}, {320, 256},
                                    {128, 264}, {400, 176}, {216, 256}, {408, 248}};
        for (int target = 1; target <= targets.size(); ++target) {
            const QString name = QString("Image%1").arg(target);
            // Each point is paired with a 32 x 32 size. For example, the fifth point (32, 256)
            // becomes Image5 at QRect(32, 256, 32, 32), the place
            // aTargetLetsTheBackgroundShowThroughItsMask reads from.
            QTest::newRow(qPrintable(name)) << name << QRect(targets.at(target - 1), QSize(32, 32));
        }
    }

    void everyControlSitsAtItsPlace()
    {
        // Twips divided by 15.
        QFETCH(QString, name);
        QFETCH(QRect, place);
        WindowRig rig;
        // geometry() is relative to the parent and is read before the window is ever shown.
        QCOMPARE(rig.Find<QWidget>(name)->geometry(), place);
    }

    void controlsCarryTheirTextsExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Command1") << "Command1" << "Start Game";
        QTest::newRow("Command2") << "Command2" << "End Game";
        QTest::newRow("Command3") << "Command3" << "Command3";
        QTest::newRow("Label2, two leading spaces") << "Label2" << "  TIME LEFT";
        QTest::newRow("Label3, one leading space") << "Label3" << " SCORE";
    }

    void controlsCarryTheirTextsExactly()
    {
        // Leading spaces included.
        QFETCH(QString, name);
        QFETCH(QString, text);
        WindowRig rig;
        auto* button = rig.window.findChild<QPushButton*>(name);
        // Buttons are read through QPushButton::text(). Any other name goes through Text, which
        // requires a QLabel and otherwise stops the run.
        QCOMPARE(button ? button->text() : rig.Text(name), text);
    }

    void theValuesAreDarkBlueBoldAndTransparent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("time left") << "Label1";
        QTest::newRow("score") << "Label4";
    }

    void theValuesAreDarkBlueBoldAndTransparent()
    {
        // Bold 24 point in (0, 0, 128) over the background.
        QFETCH(QString, name);
        WindowRig rig;
        const QLabel* label = rig.Find<QLabel>(name);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSize(), 24);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        // With no automatic fill, the label paints no background of its own, so the window's
        // picture shows behind the digits.
        QVERIFY(!label->autoFillBackground());
    }

    void theValuesFitTheirLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("widest");
        QTest::newRow("two digits of time") << "Label1" << "20";
        QTest::newRow("four digits of score") << "Label4" << "8888";
    }

    void theValuesFitTheirLabels()
    {
        // No digit of an ordinary value is cut off at the label's edge.
        QFETCH(QString, name);
        QFETCH(QString, widest);
        WindowRig rig;
        const QLabel* label = rig.Find<QLabel>(name);
        // The width in pixels is measured with the label's own bold 24-point font. For example,
        // "8888" must fit within Label4's 81-pixel width.
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(widest) <= label->width());
    }

    void theLayoutFontFallsBackToDejaVuSans()
    {
        // "MS Sans Serif" is not found here; its nearest substitute is used at the given size.
        WindowRig rig;
        const QFont font = rig.Find<QPushButton>("Command1")->font();
        QCOMPARE(font.pointSize(), 18);
        // QFontInfo reports the family actually matched on this machine, whereas QFont::family()
        // returns the name that was asked for. The result therefore depends on the installed
        // fonts.
        QCOMPARE(QFontInfo(font).family(), QString("DejaVu Sans"));
    }

    void theUnseenControlsLieBelowTheClientArea_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Label5") << "Label5";
        QTest::newRow("Label6") << "Label6";
        QTest::newRow("Command3") << "Command3";
    }

    void theUnseenControlsLieBelowTheClientArea()
    {
        // Present and not hidden, but never on screen.
        QFETCH(QString, name);
        WindowRig rig;
        rig.ShowAndActivate();
        const QWidget* control = rig.Find<QWidget>(name);
        QVERIFY(control->isVisible());
        // isVisible is true only after the window is shown. A top edge at or below the window
        // height puts the control wholly outside it, e.g. Label5's top of 400 is at least 384.
        QVERIFY(control->geometry().top() >= rig.window.height());
    }

    void theFocusIsOnCommand3WhenTheWindowOpens_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("return") << int(Qt::Key_Return);
    }

    void theFocusIsOnCommand3WhenTheWindowOpens()
    {
        // Pressing the focused button from the keyboard right after opening adds 5.
        QFETCH(int, key);
        WindowRig rig;
        rig.ShowAndActivate();
        // Focus is checked only after activation, because an application with no active window has
        // no focus widget.
        QCOMPARE(QApplication::focusWidget(), rig.Find<QWidget>("Command3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // Label4 starts at "0", so reading "5" shows that one key press added exactly 5.
        QCOMPARE(rig.Text("Label4"), QString("5"));
    }

    void clickingTheVisibleTargetScoresAndMovesIt()
    {
        // A hit on Image7 scores 200, hides it and shows the drawn target.
        WindowRig rig;
        rig.ShowAndActivate();
        rig.ClickStartGame(7);
        QVERIFY(rig.Target(7)->isVisible());
        // The next draw is scripted before the hit, because a hit draws the target to show next.
        rig.random.Script({ScriptedRandomSource::DrawFor(3)});
        QTest::mouseClick(rig.Target(7), Qt::LeftButton);
        // The score goes from 0 to 200 for one hit.
        QCOMPARE(rig.Text("Label4"), QString("200"));
        QVERIFY(rig.Target(7)->isHidden());
        QVERIFY(rig.Target(3)->isVisible());
    }

    void startGameIsDisabledWhileARoundRuns()
    {
        // Enabled again when the clock reaches "0".
        WindowRig rig;
        rig.ShowAndActivate();
        auto* startGame = rig.Find<QPushButton>("Command1");
        rig.ClickStartGame(1);
        QVERIFY(!startGame->isEnabled());
        QCOMPARE(rig.Text("Label1"), QString("20"));
        // From 36000.25, advancing 0.75 s reaches the next whole second, where the first wait ends
        // and 20 becomes 19. Nineteen more one-second waits then bring it to 0.
        rig.clock.Advance(0.75);
        QCOMPARE(rig.Text("Label1"), QString("19"));
        rig.clock.Advance(19);
        QCOMPARE(rig.Text("Label1"), QString("0"));
        QVERIFY(startGame->isEnabled());
        QVERIFY(rig.Target(1)->isHidden());
    }

    void endGameEnablesStartGameAtOnce()
    {
        // The round stops and the board clears.
        WindowRig rig;
        rig.ShowAndActivate();
        rig.ClickStartGame(12);
        // Three seconds puts the round inside a wait, so End Game interrupts a pending step rather
        // than an idle board.
        rig.clock.Advance(3);
        QTest::mouseClick(rig.Find<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(rig.Find<QPushButton>("Command1")->isEnabled());
        QCOMPARE(rig.Text("Label1"), QString("0"));
        QVERIFY(rig.Target(12)->isHidden());
    }

    void closingTheWindowDuringARoundLeavesNothingPending()
    {
        // The round's next step must never reach the closed window.
        WindowRig rig;
        rig.ShowAndActivate();
        rig.ClickStartGame(2);
        rig.clock.Advance(2);
        const QString timeAtClose = rig.Text("Label1");
        QVERIFY(rig.window.close());
        // The clock lives in the rig beside the window, so close() itself must have withdrawn the
        // scheduled step. The following 30 s, longer than a whole round, then leave Label1
        // unchanged.
        QVERIFY(!rig.clock.HasPendingCall());
        rig.clock.Advance(30);
        QCOMPARE(rig.Text("Label1"), timeAtClose);
        QVERIFY(rig.window.isHidden());
    }

    void theBackgroundIsDrawnUnscaledFromTheTopLeft()
    {
        // What lies beyond the client area is cut off, nothing is stretched.
        const QImage background = QImage(":/game/background.bmp").convertToFormat(QImage::Format_RGB32);
        // A resource that fails to load yields a null QImage, and the test skips instead of
        // failing.
        if (background.isNull()) {
            QSKIP("the background picture is not built yet");
        }
        // The picture is larger than the 491 x 384 window. Each sampled point, including the
        // corners (0, 0) and (490, 383), must match the picture at the same coordinates, which
        // holds only if it is drawn at its own size from the top-left.
        QCOMPARE(background.size(), QSize(494, 430));
        WindowRig rig;
        const QImage shown = Grab(rig.window);
        for (const QPoint point : {QPoint(0, 0), QPoint(250, 40), QPoint(490, 300), QPoint(5, 383), QPoint(490, 383)}) {
            QCOMPARE(shown.pixel(point), background.pixel(point));
        }
    }

    void aTargetLetsTheBackgroundShowThroughItsMask()
    {
        // Opaque pixels show the target, masked ones the background.
        const QImage background = QImage(":/game/background.bmp").convertToFormat(QImage::Format_RGB32);
        const QImage picture = QImage(":/game/target05.ico").convertToFormat(QImage::Format_ARGB32);
        if (background.isNull() || picture.isNull()) {
            QSKIP("the pictures are not built yet");
        }
        WindowRig rig;
        rig.ClickStartGame(5);
        const QImage shown = Grab(rig.window);
        const QPoint place(32, 256);
        int opaque = 0;
        int masked = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // Fully transparent pixels expect the background at the same window position. Any
                // other pixel expects its own colour with alpha forced to opaque, so a partly
                // transparent pixel must also appear unblended.
                const QRgb expected = qAlpha(pixel) == 0 ? background.pixel(place + QPoint(x, y)) : pixel | 0xff000000;
                (qAlpha(pixel) == 0 ? masked : opaque) += 1;
                QCOMPARE(shown.pixel(place + QPoint(x, y)), expected);
            }
        }
        // Requiring both counts to be positive keeps an all-opaque or all-masked picture from
        // passing.
        QVERIFY(opaque > 0);
        QVERIFY(masked > 0);
    }

    void theMalletCursorStrikesWithItsTopLeftCorner()
    {
        // Qt does not read a cursor file's hot spot, so the window names it.
        if (QPixmap(":/game/mallet.cur").isNull()) {
            QSKIP("the cursor is not built yet");
        }
        WindowRig rig;
        const QCursor cursor = rig.window.cursor();
        // A cursor built from a pixmap reports Qt::BitmapCursor, and its hot spot is whatever the
        // window passed when building it.
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
    }

    void picturesStayCrispOnADoubleDensityScreen()
    {
        // Each picture pixel becomes a solid 2 x 2 square, never a smoothed blend.
        WindowRig rig;
        // The ratio comes from the screen the window is on, so the test runs only under a scale
        // factor of 2.
        if (rig.window.devicePixelRatio() < 2) {
            QSKIP("needs a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2)");
        }
        rig.ClickStartGame(7);
        // At ratio 2 the grab holds device pixels, so every coordinate below is the window
        // coordinate doubled.
        const QImage shown = rig.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Image7 sits at (312, 184), so its device-pixel square starts at (624, 368) and is 64 =
        // 32 x 2 wide.
        const QRect target(312 * 2, 184 * 2, 64, 64);
        const QRect sky(100 * 2, 10 * 2, 64, 64);
        for (const QRect& area : {target, sky}) {
            // QRect's bottom() and right() are the last row and column inside the rectangle.
            // Stepping by 2 from the top-left while staying below them visits each 2 x 2 block
            // exactly once, with x + 1 and y + 1 still inside.
            for (int y = area.top(); y < area.bottom(); y += 2) {
                for (int x = area.left(); x < area.right(); x += 2) {
                    const QRgb pixel = shown.pixel(x, y);
                    QCOMPARE(shown.pixel(x + 1, y), pixel);
                    QCOMPARE(shown.pixel(x, y + 1), pixel);
                    QCOMPARE(shown.pixel(x + 1, y + 1), pixel);
                }
            }
        }
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestGameWindow)
#include "tst_gamewindow.moc"

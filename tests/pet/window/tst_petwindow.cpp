/*
 * Tests the pet window frmMain through a PetWindowFixture that is rebuilt for each test over a
 * store that init empties, and started with Start(), which can report each load step to a
 * callback. The helpers render the stage or the whole window into images at a chosen device pixel
 * ratio, and map a button's caption to the picBtn or picBtnReset field that holds it. The tests
 * reach into the window's stage, simulation, clocks, tray guard and menu actions to check layout,
 * masks, start-up order, button feedback and sound, the stored always-on-top choice on every way
 * of closing, and how the stage is drawn. Several tests run two fixtures over the one store to
 * show that one pet's closing leaves the other pet's newer choice in place.
 */
#include "pet/stage/qt/StageColours.h"
#include "tests/pet/support/MenuWatch.h"
#include "tests/pet/support/PetWindowFixture.h"
#include "pet/stage/qt/PictureBox.h"
#include "pet/desktop/qt/ProgramEnd.h"
#include "pet/stage/qt/SpeakLabel.h"
#include "pet/stage/qt/StageScene.h"
#include "pet/stage/qt/SceneBubble.h"
#include "pet/stage/qt/SceneWord.h"
#include "pet/stage/qt/ScenePicture.h"
#include "pet/desktop/qt/SystemCloseRequest.h"
#include "tests/pet/support/TestConfigHome.h"
#include "pet/gdi/Gdi.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <functional>
#include <memory>

namespace {

using Step = frmMain::LoadStep;

// Converting to RGB32 lets pictures compare equal whatever format or alpha they were stored in.
QImage ImageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The stage as drawn, at `scale` device pixels per stage pixel.
QImage StageImage(frmMain& w, int scale = 1)
{
    // The image has scale times as many pixels but a device pixel ratio of scale, so render draws
    // the stage at its own size; at scale 2 each stage pixel becomes a 2×2 block.
    QImage image(w.Stage().picBox->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    w.Stage().picBox->render(&image);
    return image;
}

// What the window shows, its shape included, at three times its size.
QImage GrabAtTripleSize(QWidget& window)
{
    // ARGB32 filled with transparency keeps the pixels outside the window's mask at alpha 0.
    QImage image(window.size() * 3, QImage::Format_ARGB32);
    image.setDevicePixelRatio(3);
    image.fill(Qt::transparent);
    window.render(&image);
    return image;
}

// Any caption not matched above, RESET included, falls through to picBtnReset[1].
PictureBox* ButtonNamed(frmMain& window, const QString& name)
{
    if (name == QLatin1String("FEED")) return window.picBtn[0];
    if (name == QLatin1String("BEAT")) return window.picBtn[1];
    if (name == QLatin1String("CLEAN UP POOP")) return window.picBtn[2];
    if (name == QLatin1String("QUIT")) return window.picBtnReset[0];
    return window.picBtnReset[1];
}

} // namespace

// The pet window over Qt: its layout, shapes, start-up, buttons, tray guard, menu and closing.
class PetWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestConfigHome> home;
    std::unique_ptr<PetWindowFixture> pet;

private slots:
    void initTestCase() { home = std::make_unique<TestConfigHome>(); }
    void init()
    {
        TestConfigHome::Store(QVariant());
        pet = std::make_unique<PetWindowFixture>();
    }
    void cleanup() { pet.reset(); }

    void everyControlSitsAtItsDesignedPlace_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("FEED") << QStringLiteral("FEED") << QRect(40, 136, 16, 16);
        QTest::newRow("BEAT") << QStringLiteral("BEAT") << QRect(62, 142, 16, 16);
        QTest::newRow("CLEAN UP POOP") << QStringLiteral("CLEAN UP POOP") << QRect(84, 137, 16, 16);
        QTest::newRow("QUIT") << QStringLiteral("QUIT") << QRect(18, 65, 10, 10);
        QTest::newRow("RESET") << QStringLiteral("RESET") << QRect(114, 65, 10, 10);
        QTest::newRow("stage") << QStringLiteral("picBox") << QRect(32, 51, 72, 67);
        QTest::newRow("bubble") << QStringLiteral("picBubble") << QRect(0, 0, 69, 14);
        QTest::newRow("pet") << QStringLiteral("picNibbet") << QRect(22, 14, 36, 52);
        QTest::newRow("glove") << QStringLiteral("picGlove") << QRect(2, 27, 33, 15);
        QTest::newRow("candy") << QStringLiteral("picCandy") << QRect(4, 38, 17, 24);
        QTest::newRow("dropping template") << QStringLiteral("picPoop(0)") << QRect(49, 46, 17, 17);
    }
    void everyControlSitsAtItsDesignedPlace()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        const std::map<QString, QRect> controls{
            {QStringLiteral("picBox"), w.Stage().picBox->geometry()},       {QStringLiteral("picBubble"), w.Stage().picBubble->geometry()},
            {QStringLiteral("picNibbet"), w.Stage().picNibbet->geometry()}, {QStringLiteral("picGlove"), w.Stage().picGlove->geometry()},
            {QStringLiteral("picCandy"), w.Stage().picCandy->geometry()},   {QStringLiteral("picPoop(0)"), w.Stage().picPoop[0]->geometry()},
        };
        // A name found in the stage map is checked there; any other name goes through ButtonNamed,
        // and that button's tooltip must also equal the caption.
        QCOMPARE(controls.count(control) ? controls.at(control) : ButtonNamed(w, control)->geometry(), place);
        if (controls.count(control) == 0)
            QCOMPARE(ButtonNamed(w, control)->toolTip(), control);
    }

    void theTextsOnTheStageStartAtTheirDesignedPlaces()
    {
        QVERIFY(pet->Start());
        QCOMPARE(pet->window->Stage().lblSpeak->pos(), QPoint(8, 4));
        QCOMPARE(pet->window->Stage().lblSpeak->Text(), QStringLiteral("YES"));
        QCOMPARE(pet->window->Stage().lblBIF->pos(), QPoint(4, 15));
        QCOMPARE(pet->window->Stage().lblBIF->text(), QStringLiteral("BIF"));
    }

    void theWordBifIsDrawnInInkOnly()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        // With the pet hidden, only the word sits over that part of the stage.
        w.Stage().Hide(sim::Stage::Control::Nibbet);
        w.Stage().Show(sim::Stage::Control::Bif);
        // The label's own background is transparent: the stage shows around the letters.
        const QImage shown = StageImage(w).copy(w.Stage().lblBIF->geometry());
        int inkPixels = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor colour = shown.pixelColor(x, y);
                // Every pixel in the label's rectangle must be pure stage colour or pure ink: no
                // background fill and no blended edge colour.
                QVERIFY2(colour == StageColours::Stage || colour == StageColours::Ink,
                         qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(colour.name())));
                inkPixels += colour == StageColours::Ink ? 1 : 0;
            }
        }
        // More than 20 ink pixels shows that the letters were drawn at all.
        QVERIFY(inkPixels > 20);
    }

    void onlyThePetShowsOnTheStageAtFirst()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        QVERIFY(w.Stage().picNibbet->isVisible());
        QCOMPARE(w.Stage().NibbetPicture(), sim::PictureHolder::NibbetGfx1);
        for (const SceneItem* hidden : {static_cast<SceneItem*>(w.Stage().picBubble), static_cast<SceneItem*>(w.Stage().picCandy),
                                        static_cast<SceneItem*>(w.Stage().picGlove), static_cast<SceneItem*>(w.Stage().lblBIF),
                                        static_cast<SceneItem*>(w.Stage().picPoop[0])})
            QVERIFY(!hidden->isVisible());
        // The hidden template dropping still counts as one element.
        QCOMPARE(w.Stage().PoopElementCount(), 1);
    }

    void theWindowTakesTheFaceSizeCutToItsEllipse()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        QCOMPARE(w.size(), QSize(140, 170));
        const QRegion mask = w.mask();
        // The centre, a point near the top edge and a point near the left edge all lie inside the
        // ellipse.
        QVERIFY(mask.contains(QPoint(70, 85)));
        QVERIFY(mask.contains(QPoint(70, 2)));
        QVERIFY(mask.contains(QPoint(2, 85)));
        // Worked for (10, 10): ((10−70)/70)² + ((10−85)/85)² ≈ 0.73 + 0.78 = 1.51, which is over
        // 1, so the point is outside the ellipse though inside the rectangle.
        for (QPoint corner : {QPoint(0, 0), QPoint(139, 0), QPoint(0, 169), QPoint(139, 169), QPoint(10, 10)})
            QVERIFY(!mask.contains(corner));
    }

    void everyRoundButtonIsCutToACircle_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* name : {"FEED", "BEAT", "CLEAN UP POOP", "QUIT", "RESET"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyRoundButtonIsCutToACircle()
    {
        QFETCH(QString, button);
        QVERIFY(pet->Start());
        PictureBox* box = ButtonNamed(*pet->window, button);
        const QRegion mask = box->mask();
        const int side = box->width();
        // For a 16-pixel button these are (8, 8) and (8, 1), inside the circle, while all four
        // corners are outside it.
        QVERIFY(mask.contains(QPoint(side / 2, side / 2)));
        QVERIFY(mask.contains(QPoint(side / 2, 1)));
        for (QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
            QVERIFY(!mask.contains(corner));
    }

    void theStartUpRunsItsStepsInOrder()
    {
        QList<QPair<Step, int>> steps;
        QVERIFY(pet->Start([&](Step step, int index) { steps.append({step, index}); }));
        const QList<QPair<Step, int>> expected{
            {Step::WindowShape, 0},      {Step::CareButtonShape, 0},  {Step::CareButtonShape, 1},
            {Step::CareButtonShape, 2},  {Step::SmallButtonShape, 0}, {Step::SmallButtonShape, 1},
            {Step::ResetPet, 0},         {Step::SeedRandom, 0},       {Step::LoadPhrases, 0},
            {Step::AlwaysOnTop, 0},      {Step::TrayIcon, 0},
        };
        QCOMPARE(steps, expected);
        // The random source is seeded exactly once during start-up.
        QCOMPARE(pet->random.seeds, 1);
    }

    void theRandomSourceIsSeededAfterTheShapesAndBeforeThePhrases()
    {
        frmMain& w = *pet->window;
        bool shapedWhenSeeded = false;
        bool phrasesEmptyWhenSeeded = false;
        // onSeed runs at the moment of seeding, so these flags record the window's state at
        // exactly that point.
        pet->random.onSeed = [&] {
            // picBtnReset[1] is the last shape made in the step order, so its mask shows that
            // every shape was done.
            shapedWhenSeeded = !w.mask().isEmpty() && !w.picBtnReset[1]->mask().isEmpty();
            phrasesEmptyWhenSeeded = w.Sim().State().happyPhrases[0].empty();
        };
        QVERIFY(pet->Start());
        QVERIFY(shapedWhenSeeded);
        QVERIFY(phrasesEmptyWhenSeeded);
        // After start-up the phrases are loaded, and the first happy phrase is "YES".
        QCOMPARE(w.Sim().State().happyPhrases[0], std::string("YES"));
    }

    void aSavedTrueMakesTheWindowTopmostBeforeTheTrayIconAndTheShowing()
    {
        TestConfigHome::Store(QStringLiteral("true"));
        frmMain& w = *pet->window;
        bool checkedBeforeTray = false;
        bool topmostBeforeTray = false;
        bool hiddenBeforeTray = false;
        QVERIFY(pet->Start([&](Step step, int) {
            if (step != Step::TrayIcon)
                return;
            // The tray step is reported once the icon is added; it was added after the setting.
            checkedBeforeTray = w.mnuAlwaysOnTop->isChecked();
            topmostBeforeTray = w.IsAlwaysOnTop();
            // The window has not been shown yet when the tray step runs, so it is already topmost
            // before its first showing.
            hiddenBeforeTray = !w.isVisible();
        }));
        QVERIFY(checkedBeforeTray);
        QVERIFY(topmostBeforeTray);
        QVERIFY(hiddenBeforeTray);
    }

    void aStoredTextThatIsNoBooleanLeavesTheWindowNotTopmost()
    {
        TestConfigHome::Store(QStringLiteral("banana"));
        QVERIFY(pet->Start());
        // Text that is not a boolean reads as false, so the menu stays unchecked and the window is
        // not topmost.
        QVERIFY(!pet->window->mnuAlwaysOnTop->isChecked());
        QVERIFY(!pet->window->IsAlwaysOnTop());
    }

    void theClocksStartOnceTheWindowHandlesEvents()
    {
        frmMain& w = *pet->window;
        w.Load();
        // Load alone starts neither clock.
        QVERIFY(!w.Timer1.isActive());
        QVERIFY(!w.Timer2.isActive());
        w.ShowCentred();
        // The clocks start once the shown window processes events, so the check retries until they
        // do.
        QTRY_VERIFY(w.Timer1.isActive());
        QVERIFY(w.Timer2.isActive());
        // The walking clock ticks every 200 ms and the second clock every 1000 ms.
        QCOMPARE(w.Timer1.interval(), 200);
        QCOMPARE(w.Timer2.interval(), 1000);
    }

    void settingTheClocksPeriodRestartsItsWait()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        QTRY_VERIFY(w.Timer1.isActive());
        w.Stage().SetTimerPeriod(sim::Stage::Clock::Timer1, 2000);
        QVERIFY(w.Timer1.isActive());
        QVERIFY(w.Timer1.remainingTime() > 1500); // a coarse timer may come up to 5 % early
        // A stopped clock stays stopped when its period is set.
        w.Stage().StopTimer(sim::Stage::Clock::Timer1);
        w.Stage().SetTimerPeriod(sim::Stage::Clock::Timer1, 1500);
        QVERIFY(!w.Timer1.isActive());
    }

    void theLeftButtonShowsThePressedPictureUntilReleased_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("small");
        for (const char* name : {"FEED", "BEAT", "CLEAN UP POOP"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        for (const char* name : {"QUIT", "RESET"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
    }
    void theLeftButtonShowsThePressedPictureUntilReleased()
    {
        QFETCH(QString, button);
        QFETCH(bool, small);
        QVERIFY(pet->Start());
        PictureBox* box = ButtonNamed(*pet->window, button);
        const QImage released = ImageOf(box->Picture());
        // Small and care buttons have different pressed bitmaps; the exact bitmap is compared only
        // when that resource exists.
        const QString pressedFile = small ? QStringLiteral(":/pet/small_down.bmp") : QStringLiteral(":/pet/button_down.bmp");
        const QPoint centre = box->rect().center();
        QTest::mousePress(box, Qt::LeftButton, {}, centre);
        QVERIFY(ImageOf(box->Picture()) != released);
        if (QFile::exists(pressedFile))
            QCOMPARE(ImageOf(box->Picture()), QImage(pressedFile).convertToFormat(QImage::Format_RGB32));
        // Let go with the mouse off the button: the picture comes back, and nothing is clicked.
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(ImageOf(box->Picture()), released);
        // The window is still visible, which shows that even QUIT did nothing on a release off the
        // button.
        QVERIFY(pet->window->isVisible());
    }

    void otherMouseButtonsLeaveTheButtonsPictureAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::newRow("FEED right") << QStringLiteral("FEED") << Qt::RightButton;
        QTest::newRow("FEED middle") << QStringLiteral("FEED") << Qt::MiddleButton;
        QTest::newRow("RESET right") << QStringLiteral("RESET") << Qt::RightButton;
    }
    void otherMouseButtonsLeaveTheButtonsPictureAlone()
    {
        QFETCH(QString, button);
        QFETCH(Qt::MouseButton, mouseButton);
        QVERIFY(pet->Start());
        PictureBox* box = ButtonNamed(*pet->window, button);
        const QImage released = ImageOf(box->Picture());
        QTest::mousePress(box, mouseButton, {}, box->rect().center());
        QCOMPARE(ImageOf(box->Picture()), released);
        QTest::mouseRelease(box, mouseButton, {}, box->rect().center());
        QCOMPARE(ImageOf(box->Picture()), released);
        // Other buttons play no sound and open no popup, even a right click on a button.
        QCOMPARE(pet->sound.plays, 0);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    void aCareButtonClicksBeforeItsActionTakesPlace_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shownByAction");
        QTest::newRow("FEED shows the candy") << QStringLiteral("FEED") << QStringLiteral("picCandy");
        QTest::newRow("BEAT shows the glove") << QStringLiteral("BEAT") << QStringLiteral("picGlove");
    }
    void aCareButtonClicksBeforeItsActionTakesPlace()
    {
        QFETCH(QString, button);
        QFETCH(QString, shownByAction);
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        const ScenePicture* prop = shownByAction == QLatin1String("picCandy") ? w.Stage().picCandy : w.Stage().picGlove;
        // Starts true so that the check below passes only if the sound callback really saw the
        // prop hidden.
        bool shownAtSound = true;
        bool releasedPictureAtSound = false;
        PictureBox* box = ButtonNamed(w, button);
        const QImage released = ImageOf(box->Picture());
        // onPlay runs at the moment the click sounds, capturing the prop and the picture as they
        // were then.
        pet->sound.onPlay = [&] {
            shownAtSound = prop->isVisible();
            releasedPictureAtSound = ImageOf(box->Picture()) == released;
        };
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(pet->sound.plays, 1);
        // The sound comes after the released picture is back but before the action shows its prop.
        QVERIFY(!shownAtSound);
        QVERIFY(releasedPictureAtSound);
        QVERIFY(prop->isVisible());
    }

    void everyCareClickIsHeardEvenWhenThePetIgnoresIt()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        // The pet eats once and ignores the two later feeds and the cleaning; it stays eating with
        // one meal counted, yet all four clicks sound.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(w.picBtn[0], Qt::LeftButton, {}, w.picBtn[0]->rect().center());
        QTest::mouseClick(w.picBtn[2], Qt::LeftButton, {}, w.picBtn[2]->rect().center());
        QCOMPARE(w.Sim().State().mode, sim::PetMode::Eating);
        QCOMPARE(w.Sim().State().mealsSincePoop, std::int16_t(1));
        QCOMPARE(pet->sound.plays, 4);
    }

    void resetAndQuitMakeNoSound_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("RESET") << QStringLiteral("RESET");
        QTest::newRow("QUIT") << QStringLiteral("QUIT");
    }
    void resetAndQuitMakeNoSound()
    {
        QFETCH(QString, button);
        QVERIFY(pet->Start());
        PictureBox* box = ButtonNamed(*pet->window, button);
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        QCOMPARE(pet->sound.plays, 0);
        // RESET leaves the window shown, while QUIT hides it.
        QCOMPARE(pet->window->isVisible(), button == QLatin1String("RESET"));
    }

    void closingByEveryPathStoresTheSetting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("toggled");
        // Three ways of closing, each with the choice unchanged or toggled on, give six rows.
        for (const char* path : {"EXIT", "QUIT", "close request"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, unchanged").arg(QLatin1String(path))))
                << QString::fromLatin1(path) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, toggled on").arg(QLatin1String(path))))
                << QString::fromLatin1(path) << true;
        }
    }
    void closingByEveryPathStoresTheSetting()
    {
        QFETCH(QString, path);
        QFETCH(bool, toggled);
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        if (toggled)
            w.mnuAlwaysOnTop->trigger();
        // The close request goes through the QWindow, as a window manager's close would.
        if (path == QLatin1String("EXIT"))
            w.mnuExit->trigger();
        else if (path == QLatin1String("QUIT"))
            QTest::mouseClick(w.picBtnReset[0], Qt::LeftButton, {}, w.picBtnReset[0]->rect().center());
        else
            w.windowHandle()->close();
        QVERIFY(!w.isVisible());
        QVERIFY(!w.Tray().IsAdded());
        // init emptied the store, so even an unchanged pet writes False when it closes.
        QCOMPARE(TestConfigHome::Stored().toString(), toggled ? QStringLiteral("True") : QStringLiteral("False"));
    }

    void theChoiceIsStoredTheMomentItIsToggled()
    {
        // A display that dies or a power cut runs no closing handler: the choice is stored when made.
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        // Starting up reads the store but does not write to it.
        QVERIFY(!TestConfigHome::Stored().isValid());
        w.mnuAlwaysOnTop->trigger();
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("True"));
        w.mnuAlwaysOnTop->trigger();
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("False"));
        // Toggling neither hides the window nor removes its tray icon.
        QVERIFY(w.isVisible());
        QVERIFY(w.Tray().IsAdded());
    }

    void anUntouchedPetClosingLeavesAnotherPetsNewerChoice_data()
    {
        QTest::addColumn<QString>("path");
        for (const char* path : {"EXIT", "QUIT", "close request"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void anUntouchedPetClosingLeavesAnotherPetsNewerChoice()
    {
        // Two pets over one store: A chooses and stores at once, B never touched the choice.
        QFETCH(QString, path);
        QVERIFY(pet->Start());
        // The second fixture shares the same redirected store, because the config home is set for
        // the whole process.
        PetWindowFixture other;
        QVERIFY(other.Start());
        frmMain& a = *pet->window;
        frmMain& b = *other.window;
        a.mnuAlwaysOnTop->trigger();
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("True"));
        // B loaded before A chose, so B's menu is still unchecked.
        QVERIFY(!b.mnuAlwaysOnTop->isChecked());
        if (path == QLatin1String("EXIT"))
            b.mnuExit->trigger();
        else if (path == QLatin1String("QUIT"))
            QTest::mouseClick(b.picBtnReset[0], Qt::LeftButton, {}, b.picBtnReset[0]->rect().center());
        else
            b.windowHandle()->close();
        QVERIFY(!b.isVisible());
        // B's closing leaves A's True in place.
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("True"));
        a.mnuExit->trigger();
        // A's own choice is True, the same as the store holds, so nothing changes when it closes.
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("True"));
    }

    void aPetClosingAfterAnotherChoseOffLeavesThatChoice()
    {
        TestConfigHome::Store(QStringLiteral("True"));
        QVERIFY(pet->Start());
        PetWindowFixture other;
        QVERIFY(other.Start());
        frmMain& a = *pet->window;
        frmMain& b = *other.window;
        // Both pets start from the stored True.
        QVERIFY(b.mnuAlwaysOnTop->isChecked());
        a.mnuAlwaysOnTop->trigger();
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("False"));
        b.mnuExit->trigger();
        // b never toggled and the store holds a value, so b's closing keeps a's False rather than
        // writing its own True.
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("False"));
    }

    void endingEveryWindowWithTheAboutBoxOpenUnloadsThePetFirst()
    {
        // The way a signal ends the program: the pet's closing handler runs, then no window is left.
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        w.mnuAlwaysOnTop->trigger();
        bool boxWasOpen = false;
        // Triggering About runs a modal loop and returns only after the box closes, so this 10 ms
        // poll acts from inside that loop.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() == nullptr)
                return;
            poll.stop();
            boxWasOpen = true;
            // Closing every window closes the box as well, which lets the trigger call return.
            ProgramEnd::CloseEveryWindow(w);
        });
        poll.start();
        w.mnuAbout->trigger();
        QVERIFY(boxWasOpen);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.Tray().IsAdded());
        QVERIFY(!w.Timer1.isActive());
        // The earlier toggle was stored as True, and ending the program keeps it.
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("True"));
        // No top-level widget is left visible, the About box included.
        for (const QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    }

    void theTraysDoubleClickBringsBackAMinimisedPet()
    {
        // Without a taskbar button, the tray is the only way back to a minimised pet.
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        w.showMinimized();
        QTRY_VERIFY(w.isMinimized());
        // Sends the tray's double click directly, as the tray icon would.
        w.TrayIcon_Notified(TrayGuard::kLeftDoubleClick);
        QTRY_VERIFY(!w.isMinimized());
        QVERIFY(w.isVisible());
        QVERIFY(!w.Guard().Busy());
    }

    void aSystemCloseRequestWhileTheAboutBoxIsOpenStillUnloadsThePetWindow()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        // The filter is built with these atom values, and the request below uses the same ones so
        // that the filter recognises it.
        const SystemCloseRequest::Atoms atoms{101, 102};
        SystemCloseRequest systemClose(w, atoms);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = static_cast<xcb_window_t>(w.effectiveWinId());
        request.type = atoms.wmProtocols;
        request.data.data32[0] = atoms.wmDeleteWindow;
        // With nothing modal open, Qt delivers the request to the window itself.
        QVERIFY(!systemClose.nativeEventFilter("xcb_generic_event_t", &request, nullptr));
        QVERIFY(w.isVisible());

        bool taken = false;
        bool closedWhileBoxOpen = false;
        QString storedWhileBoxOpen;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr)
                return;
            poll.stop();
            // With the box open, the filter takes the request itself and unloads the pet window
            // while the box stays visible.
            taken = systemClose.nativeEventFilter("xcb_generic_event_t", &request, nullptr);
            closedWhileBoxOpen = !w.isVisible() && !w.Tray().IsAdded() && box->isVisible();
            storedWhileBoxOpen = TestConfigHome::Stored().toString();
            // Closing the box ends the modal loop so that the trigger call returns.
            box->close();
        });
        poll.start();
        w.mnuAbout->trigger();
        QVERIFY(taken);
        QVERIFY(closedWhileBoxOpen);
        // The pet never toggled and the store was empty, so unloading wrote False.
        QCOMPARE(storedWhileBoxOpen, QStringLiteral("False"));
    }

    void theToggleFlipsTheCheckMarkAndTopmostWithoutRecreatingTheWindow()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        const WId before = w.winId();
        w.mnuAlwaysOnTop_Click();
        QVERIFY(w.mnuAlwaysOnTop->isChecked());
        QVERIFY(w.IsAlwaysOnTop());
        w.mnuAlwaysOnTop_Click();
        QVERIFY(!w.mnuAlwaysOnTop->isChecked());
        QVERIFY(!w.IsAlwaysOnTop());
        // The same native window id shows that toggling topmost did not recreate the window.
        QCOMPARE(w.winId(), before);
    }

    void trayNotificationsWhileTheMenuIsOpenOnlyOverwriteLastMessage()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        bool busyWhileOpen = false;
        QWidget* popupAfterMore = nullptr;
        int lastWhileOpen = 0;
        // The callback runs while the menu opened by the right button release is up, and sends two
        // more notifications into the busy guard.
        const MenuWatch watch([&] {
            busyWhileOpen = w.Guard().Busy();
            w.TrayIcon_Notified(TrayGuard::kRightButtonUp);
            w.TrayIcon_Notified(TrayGuard::kLeftDoubleClick);
            lastWhileOpen = w.Guard().LastMessage();
            popupAfterMore = QApplication::activePopupWidget();
        });
        w.TrayIcon_Notified(TrayGuard::kRightButtonUp);
        QVERIFY(busyWhileOpen);
        QCOMPARE(lastWhileOpen, int(TrayGuard::kLeftDoubleClick));
        // The popup is still the tray menu: the extra right button release did not open another
        // one.
        QCOMPARE(popupAfterMore, static_cast<QWidget*>(w.mnuSystemTray));
        QVERIFY(!w.Guard().Busy());
        // Once the menu closes, the guard is free and no popup remains.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    void aRightClickOnTheBodyOpensTheMenuWithoutTheGuard()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        bool opened = false;
        bool busyWhileOpen = true;
        const MenuWatch watch([&] {
            opened = QApplication::activePopupWidget() == w.mnuSystemTray;
            busyWhileOpen = w.Guard().Busy();
        });
        // (70, 25) is on the window's body, above the stage, which starts at y 51.
        QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(70, 25));
        QVERIFY(opened);
        QVERIFY(!busyWhileOpen);
        // LastMessage stays 0, because the guard never received a notification.
        QCOMPARE(w.Guard().LastMessage(), 0);
    }

    void theMenuOffersItsThreeItemsInOrder()
    {
        QVERIFY(pet->Start());
        const QList<QAction*> items = pet->window->mnuSystemTray->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), QStringLiteral("&Always on top"));
        QVERIFY(items[0]->isCheckable());
        // The item is unchecked because init emptied the store.
        QVERIFY(!items[0]->isChecked());
        QCOMPARE(items[1]->text(), QStringLiteral("E&XIT"));
        QCOMPARE(items[2]->text(), QStringLiteral("&ABOUT QUIBBLON"));
    }

    // Mended: only the tray icon's own notifications are decoded, never a mouse movement.
    void aMouseMovementOverTheBodyNeverOpensTheMenu_data()
    {
        QTest::addColumn<int>("x");
        QTest::newRow("at 515") << 515;
        QTest::newRow("at 517") << 517;
    }
    void aMouseMovementOverTheBodyNeverOpensTheMenu()
    {
        QFETCH(int, x);
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        bool opened = false;
        const MenuWatch watch([&] { opened = true; });
        // A plain move with the right button held, at an x beyond the window's 140-pixel width.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), w.mapToGlobal(QPointF(x, 20)), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        QTest::qWait(50);
        QVERIFY(!opened);
        QCOMPARE(w.Guard().LastMessage(), 0);
        // Any popup left over is closed so that it cannot reach later tests.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void droppingsLieBehindEverythingAndGoAgain()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        w.Sim().SpawnPoop();
        w.Sim().SpawnPoop();
        // The template plus the two spawned droppings make three elements.
        QCOMPARE(w.Stage().PoopElementCount(), 3);
        const auto stacking = [&w](const SceneItem* item) { return w.Stage().picBox->StackingIndex(item); };
        QVERIFY(w.Stage().picPoop[1]->isVisible());
        // The template itself stays hidden.
        QVERIFY(!w.Stage().picPoop[0]->isVisible());
        QCOMPARE(w.Stage().picPoop[2]->pos(), QPoint(51, 49)); // draws of 0.99: 772/15 and 743/15, floored
        // The later dropping sits below the earlier one, both sit below the pet, and the word sits
        // below every dropping.
        QVERIFY(stacking(w.Stage().picPoop[2]) < stacking(w.Stage().picPoop[1]));
        QVERIFY(stacking(w.Stage().picPoop[1]) < stacking(w.Stage().picNibbet));
        QVERIFY(stacking(w.Stage().lblBIF) < stacking(w.Stage().picPoop[2]));
        QTest::mouseClick(w.picBtn[2], Qt::LeftButton, {}, w.picBtn[2]->rect().center());
        // Cleaning removes the spawned droppings, leaving only the template.
        QCOMPARE(w.Stage().PoopElementCount(), 1);
        QCOMPARE(w.Stage().picBox->ItemCount(), 6); // BIF, pet, glove, candy, template, bubble
    }

    void theDeadPetStaysDrawnOnTheStageUntilReset()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        const gdi::Surface* stage = w.Stage().Gdi().SurfaceOf(w.Stage().StageDc());
        QVERIFY(stage != nullptr);
        auto inkPixels = [stage] {
            int count = 0;
            for (int y = 0; y < stage->height(); ++y)
                for (int x = 0; x < stage->width(); ++x)
                    count += stage->Pixel(x, y) != PetColours::kStage ? 1 : 0;
            return count;
        };
        // On a clean stage every pixel of the surface has the stage colour.
        QCOMPARE(inkPixels(), 0);
        w.Sim().Die();
        QVERIFY(!w.Stage().picNibbet->isVisible());
        QVERIFY(!w.Timer1.isActive());
        // Dying hides the pet's picture, stops the walking clock and draws the dead pet straight
        // onto the stage surface.
        QVERIFY(inkPixels() > 100);
        QTest::mouseClick(w.picBtnReset[1], Qt::LeftButton, {}, w.picBtnReset[1]->rect().center());
        // Reset clears the drawing from the surface and restarts the walking clock.
        QCOMPARE(inkPixels(), 0);
        QVERIFY(w.Stage().picNibbet->isVisible());
        QVERIFY(w.Timer1.isActive());
    }

    void theBubbleOutlinesTheTextBeneathIt()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        w.Stage().Show(sim::Stage::Control::Bubble);
        w.Sim().Speak();
        const gdi::Surface* bubble = w.Stage().Gdi().SurfaceOf(w.Stage().BubbleDc());
        QVERIFY(bubble != nullptr);
        // Speaking moves the label to (2, 2) inside the bubble.
        QCOMPARE(w.Stage().lblSpeak->pos(), QPoint(2, 2));
        // Worked: for a label 20 wide the outline's right edge is at 24 and stage colour starts by
        // 26.
        const int right = w.Stage().lblSpeak->width() + 5;
        QCOMPARE(bubble->Pixel(1, 6), PetColours::kInk);
        QCOMPARE(bubble->Pixel(right - 1, 6), PetColours::kInk);
        QCOMPARE(bubble->Pixel(right + 1, 6), PetColours::kStage);
        // What is drawn on the bubble's surface reaches the rendered stage at the same offset.
        QCOMPARE(StageImage(w).pixelColor(w.Stage().picBubble->pos() + QPoint(1, 6)), StageColours::Ink);
    }

    void theWholeWindowIsGrabbedForLooking()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        // A dropping placed at (44, 46) and a speaking bubble put each kind of item into the
        // picture.
        w.Stage().CreatePoop(1);
        w.Stage().SetPoopX(1, 44);
        w.Stage().SetPoopY(1, 46);
        w.Stage().ShowPoop(1);
        w.Stage().Show(sim::Stage::Control::Bubble);
        w.Sim().Speak();
        const QImage living = GrabAtTripleSize(w);
        // The grab is saved for people to look at; it is not compared against anything.
        QVERIFY(living.save(QStringLiteral(PET_WINDOW_GRAB_DIR "/petwindow.png")));
        QCOMPARE(living.pixelColor(0, 0).alpha(), 0); // the mask cuts the corners away
        w.Sim().Die();
        QVERIFY(GrabAtTripleSize(w).save(QStringLiteral(PET_WINDOW_GRAB_DIR "/petwindow-dead.png")));
    }

    void pixelArtStaysSharpOnADoubleScaleScreen()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        const QImage image = StageImage(w, 2);
        const QImage original = ImageOf(w.Stage().picNibbet->Picture());
        const QPoint at = w.Stage().picNibbet->pos() * 2;
        // Worked: pet pixel (3, 5) must fill the 2×2 block from (6, 10) to (7, 11) past the pet's
        // doubled position, with no smoothing.
        for (int y = 0; y < original.height() * 2; ++y)
            for (int x = 0; x < original.width() * 2; ++x)
                QCOMPARE(image.pixel(at.x() + x, at.y() + y), original.pixel(x / 2, y / 2));
    }
};

// Widgets are tested, so the main needs a full QApplication.
QTEST_MAIN(PetWindowTest)
#include "tst_petwindow.moc"

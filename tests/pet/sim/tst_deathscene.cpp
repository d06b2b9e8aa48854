/*
 * Tests what the pet's Die does to the stage. Each test builds a SimFixture, sets the pet's state
 * or place, calls Die directly or through a timer tick or click, then reads the FakeStage's call
 * log, pixels, graphics call log or object counts. ExpectedScene rebuilds the scene the stage
 * should show, and LastBlitToStage pulls the overlay's final copy onto the stage out of the
 * graphics log. Together the tests cover stop and hide order, the painted pixels, rounding of the
 * overlay's place, graphics objects being released, droppings being left alone, and deaths reached
 * while armed or at the end of a beating.
 */
#include "tests/pet/sim/SimFixture.h"

#include <QTest>

using namespace simtest;
using sim::PetMode;

// Registering PictureHolder lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(sim::PictureHolder)

namespace {

// What the stage must show after the pet died at (x, y) on an empty stage: the picture, and over it
// every non-white pixel of the overlay placed 5 px up and left of the pet.
gdi::Surface ExpectedScene(const FakeStage& stage, sim::PictureHolder picture, int x, int y)
{
    // Starts from a plain stage-coloured surface, so the expected scene assumes nothing else has
    // been drawn on the stage.
    gdi::Surface scene(FakeStage::kStageWidth, FakeStage::kStageHeight, gdi::PixelFormat::Colour, kStageColour);
    // The picture is looked up by the enum's numeric value, so the order of the enum must match
    // the order of pictures.
    const gdi::Surface& art = stage.pictures[static_cast<std::size_t>(picture)];
    for (int row = 0; row < art.height(); ++row)
        for (int column = 0; column < art.width(); ++column)
            scene.SetPixel(x + column, y + row, art.Pixel(column, row));
    // White in the scratch surface counts as transparent: only non-white pixels overwrite the
    // picture drawn above.
    const gdi::Surface& strokes = stage.scratchSurface;
    for (int row = 0; row < strokes.height(); ++row)
        for (int column = 0; column < strokes.width(); ++column)
            if (strokes.Pixel(column, row) != gdi::kWhite)
                scene.SetPixel(x - 5 + column, y - 5 + row, strokes.Pixel(column, row));
    return scene;
}

// Each matching call replaces the previous one, so the result is the last blit; if there is none,
// the vector is empty and the callers' at() throws.
std::vector<std::int64_t> LastBlitToStage(const FakeStage& stage)
{
    std::vector<std::int64_t> found;
    for (const gdi::CallRecord& call : stage.graphics.CallLog())
        if (call.function == "BitBlt" && call.arguments.at(0) == stage.stageDc)
            found = call.arguments;
    return found;
}

} // namespace

class DeathSceneTest : public QObject {
    Q_OBJECT

private slots:
    // Clearing the log after showing Candy and Bubble leaves only Die's own entries for the exact
    // list comparison; showing them first makes their hiding visible.
    void dieStopsTheClocksHidesThePetAndItsPropsInOrderThenPaintsAndRepaints()
    {
        // Timer1 stops before Timer2; the hide order is pet, candy, glove, BIF, bubble.
        SimFixture sim;
        sim.stage.Show(Control::Candy);
        sim.stage.Show(Control::Bubble);
        sim.stage.TakeLog();
        sim.pet.Die();
        QCOMPARE(sim.state().mode, PetMode::Dead);
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"StopTimer Timer1", "StopTimer Timer2", "Hide Nibbet", "Hide Candy", "Hide Glove",
                              "Hide Bif", "Hide Bubble", "PaintPicture NibbetGfx1 22 14", "RefreshStage"}));
        for (Control control : {Control::Nibbet, Control::Candy, Control::Glove, Control::Bif, Control::Bubble})
            QVERIFY(!sim.stage.At(control).visible);
    }

    void theStagePaintsThePetsLastPictureWithTheStrokesOverIt_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<float>("x");
        QTest::addColumn<sim::PictureHolder>("picture");
        QTest::newRow("slim, facing right, at 22") << 0 << 22.0f << sim::PictureHolder::NibbetGfx1;
        QTest::newRow("fat, facing left, at 10") << 1 << 10.0f << sim::PictureHolder::NibbetFat0;
        QTest::newRow("armed, at the armed place") << 2 << 4.0f << sim::PictureHolder::Gun;
        QTest::newRow("one tick beyond the left edge: strokes at -7") << 3 << -2.0f << sim::PictureHolder::NibbetGfx0;
        QTest::newRow("one tick beyond the right edge") << 0 << 37.0f << sim::PictureHolder::NibbetGfx1;
    }
    void theStagePaintsThePetsLastPictureWithTheStrokesOverIt()
    {
        // Only the overlay's non-white pixels change the stage; what falls outside it is not drawn.
        QFETCH(int, setup);
        QFETCH(float, x);
        QFETCH(sim::PictureHolder, picture);
        SimFixture sim;
        // Setup 0 keeps the defaults, 1 turns left and makes the pet fat, 2 arms it, and 3 turns
        // left and refreshes the facing picture.
        if (setup == 1) {
            sim.state().direction = -1;
            sim.pet.MakeFat();
        } else if (setup == 2) {
            sim.pet.ArmPet();
        } else if (setup == 3) {
            sim.state().direction = -1;
            sim.pet.ShowFacing();
        }
        // x is set after the setup, so the row's place overrides wherever the setup left the pet.
        sim.stage.Edit(Control::Nibbet).x = x;
        // Logging must be on before Die, or LastBlitToStage finds no blit.
        sim.stage.graphics.SetCallLogging(gdi::CallLogging::On);
        sim.pet.Die();
        QCOMPARE(sim.stage.NibbetPicture(), picture);
        // The pet's y stays at 14, and static_cast truncates x; every row uses a whole number.
        const gdi::Surface expected = ExpectedScene(sim.stage, picture, static_cast<int>(x), 14);
        for (int row = 0; row < FakeStage::kStageHeight; ++row)
            for (int column = 0; column < FakeStage::kStageWidth; ++column)
                QVERIFY2(sim.stage.stageSurface.Pixel(column, row) == expected.Pixel(column, row),
                         qPrintable(QString("pixel %1, %2").arg(column).arg(row)));
        const std::vector<std::int64_t> blit = LastBlitToStage(sim.stage);
        // With x 22 the overlay lands at 17, 9 (that is, 22 - 5 and 14 - 5), and its size is 46 by
        // 62.
        QCOMPARE(blit.at(1), std::int64_t(x) - 5);
        QCOMPARE(blit.at(2), std::int64_t(9));
        QCOMPARE(blit.at(3), std::int64_t(46));
        QCOMPARE(blit.at(4), std::int64_t(62));
    }

    void theStrokesPlaceRoundsHalvesToEven_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<int>("strokeX");
        QTest::addColumn<int>("strokeY");
        // -2.5 lies halfway between -3 and -2 and goes to the even one, -2; -1.5 likewise goes to
        // -2.
        QTest::newRow("2.5 - 5 = -2.5 gives -2") << 2.5f << 14.0f << -2 << 9;
        QTest::newRow("3.5 - 5 = -1.5 gives -2") << 3.5f << 14.0f << -2 << 9;
        QTest::newRow("4.5 - 5 = -0.5 gives 0") << 4.5f << 14.0f << 0 << 9;
        QTest::newRow("6.5 - 5 = 1.5 gives 2") << 6.5f << 14.0f << 2 << 9;
        // 60 / 14 is about 4.2857; minus 5 gives -0.714, which rounds to -1.
        QTest::newRow("4.2857 - 5 gives -1") << 60.0f / 14.0f << 14.0f << -1 << 9;
        QTest::newRow("y 14.5 - 5 = 9.5 gives 10") << 22.0f << 14.5f << 17 << 10;
        QTest::newRow("y 13.5 - 5 = 8.5 gives 8") << 22.0f << 13.5f << 17 << 8;
    }
    void theStrokesPlaceRoundsHalvesToEven()
    {
        // The overlay goes 5 px up and left of the pet, rounded halves to even as 16-bit numbers.
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(int, strokeX);
        QFETCH(int, strokeY);
        SimFixture sim;
        sim.stage.Edit(Control::Nibbet).x = x;
        sim.stage.Edit(Control::Nibbet).y = y;
        sim.stage.graphics.SetCallLogging(gdi::CallLogging::On);
        sim.pet.Die();
        const std::vector<std::int64_t> blit = LastBlitToStage(sim.stage);
        QCOMPARE(blit.at(1), std::int64_t(strokeX));
        QCOMPARE(blit.at(2), std::int64_t(strokeY));
    }

    void dyingFreesEverythingTheMaskedCopyMadeAndRestoresTheOverlaysBackground()
    {
        // The masked copy makes and frees its own contexts and bitmaps within the call.
        SimFixture sim;
        // An unusual background colour makes it visible whether Die changes the scratch context
        // and puts its colour back.
        constexpr gdi::ColorRef kOddBackground = 0x00123456;
        sim.stage.graphics.SetBkColor(sim.stage.scratchDc, kOddBackground);
        // An equal count after Die means every object the masked copy created was also deleted.
        const int live = sim.stage.graphics.LiveObjectCount();
        sim.pet.Die();
        QCOMPARE(sim.stage.graphics.LiveObjectCount(), live);
        QCOMPARE(sim.stage.graphics.GetBkColor(sim.stage.scratchDc), kOddBackground);
    }

    void droppingsStayShownOverTheDeadPet()
    {
        // Die touches no dropping.
        SimFixture sim;
        sim.pet.SpawnPoop();
        sim.stage.TakeLog();
        sim.pet.Die();
        QVERIFY(sim.stage.poop.at(1).visible);
        for (const std::string& entry : sim.stage.TakeLog())
            QVERIFY2(entry.find("Poop") == std::string::npos, entry.c_str());
    }

    void starvingWhileArmedPaintsTheGunPictureAtTheArmedPlace()
    {
        // The painted picture is the one the pet showed when it died.
        SimFixture sim;
        // The click, the tick, a beat count of 4 and a second click bring the pet to Armed, which
        // the next line checks.
        sim.pet.picBtn_Click(1);
        sim.pet.Timer1_Timer();
        sim.state().beatCount = 4;
        sim.pet.picBtn_Click(1);
        QCOMPARE(sim.state().mode, PetMode::Armed);
        // Negative satiety and low health make the Timer2 tick kill the pet.
        sim.state().satiety = -5;
        sim.state().health = 0.2f;
        sim.stage.TakeLog();
        sim.pet.Timer2_Timer();
        // The Gun picture at x 4 shows the pet died still armed and in its armed place.
        QVERIFY(AsList(sim.stage.TakeLog()).contains("PaintPicture Gun 4 14"));
        QCOMPARE(sim.state().mode, PetMode::Dead);
    }

    void dyingAtTheEndOfABeatingLeavesGloveAndBifHidden()
    {
        // The end step sets Walking first; Die then sets Dead.
        SimFixture sim;
        sim.pet.picBtn_Click(1);
        // With health at 1, the beating tick ends the beating and kills the pet in the same step.
        sim.state().health = 1.0f;
        sim.pet.Timer1_Timer();
        QCOMPARE(sim.state().mode, PetMode::Dead);
        QVERIFY(!sim.stage.At(Control::Glove).visible);
        QVERIFY(!sim.stage.At(Control::Bif).visible);
    }
};

QTEST_APPLESS_MAIN(DeathSceneTest)
#include "tst_deathscene.moc"

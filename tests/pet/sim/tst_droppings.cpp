#include "tests/pet/sim/SimFixture.h"

#include <QTest>

using namespace simtest;
using sim::PetMode;

class DroppingsTest : public QObject {
    Q_OBJECT

private slots:
    void aDroppingLiesWithinTheRangesConvertedByTwipsPerPixel_data()
    {
        QTest::addColumn<float>("twipsPerPixel");
        QTest::addColumn<float>("r1");
        QTest::addColumn<float>("r2");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("draws of 0") << 15.0f << 0.0f << 0.0f << 0.0f << 0.0f;
        QTest::newRow("draws just below 1") << 15.0f << 0.99999994f << 0.99999994f << 52.0f << 50.0f;
        QTest::newRow("draws of a half") << 15.0f << 0.5f << 0.5f << 26.0f << 25.0f;
        QTest::newRow("r1 places y, r2 places x") << 15.0f << 0.99999994f << 0.0f << 0.0f << 50.0f;
        QTest::newRow("12 twips per pixel, just below 1") << 12.0f << 0.99999994f << 0.99999994f << 65.0f << 62.0f;
        // 0.31 * 751 / 15 = 15.52 and 0.3 * 781 / 15 = 15.62: rounding would give 16.
        QTest::newRow("fractions above a half are floored") << 15.0f << 0.31f << 0.3f << 15.0f << 15.0f;
        // 0.0145 * 751 / 15 = 0.73: rounding would lift it off the stage's top edge.
        QTest::newRow("a fraction below 1 floors to the edge") << 15.0f << 0.0145f << 0.0145f << 0.0f << 0.0f;
    }
    void aDroppingLiesWithinTheRangesConvertedByTwipsPerPixel()
    {
        // y = floor(r1 * 751 / f), x = floor(r2 * 781 / f) in single precision.
        QFETCH(float, twipsPerPixel);
        QFETCH(float, r1);
        QFETCH(float, r2);
        QFETCH(float, x);
        QFETCH(float, y);
        SimFixture sim(twipsPerPixel);
        sim.random.Script({r1, r2});
        sim.pet.SpawnPoop();
        QCOMPARE(sim.stage.poop.at(1).x, x);
        QCOMPARE(sim.stage.poop.at(1).y, y);
    }

    void spawnPoopMakesTheNextElementPlacesItSendsItBackAndShowsIt()
    {
        // The first dropping is element 1; the template, element 0, stays hidden.
        SimFixture sim;
        sim.state().mealsSincePoop = 3;
        sim.random.Script({0.5f, 0.0f});
        sim.pet.SpawnPoop();
        QCOMPARE(AsList(sim.stage.TakeLog()), (QStringList{"CreatePoop 1", "SetPoopY 1 25", "SetPoopX 1 0",
                                                            "SendPoopToBack 1", "ShowPoop 1"}));
        QVERIFY(!sim.stage.poop.at(0).visible);
        QVERIFY(sim.stage.poop.at(1).visible);
        QCOMPARE(sim.state().mealsSincePoop, std::int16_t(0));
        QCOMPARE(sim.state().poopCount, std::int16_t(1));
    }

    void aNewDroppingLiesBehindThePetAndOlderDroppings()
    {
        // Each new dropping goes to the very back of the stage.
        SimFixture sim;
        sim.pet.SpawnPoop();
        sim.pet.SpawnPoop();
        QCOMPARE(sim.stage.stacking.at(0), std::string("Poop2"));
        QCOMPARE(sim.stage.stacking.at(1), std::string("Poop1"));
        QCOMPARE(sim.state().poopCount, std::int16_t(2));
        QCOMPARE(sim.stage.PoopElementCount(), 3);
    }

    void everyThirdMealLaysOneDropping()
    {
        // SpawnPoop sets the meal count back to 0, so the next dropping needs three more meals.
        SimFixture sim;
        const std::vector<int> droppingsAfterMeal{0, 0, 1, 1, 1, 2};
        for (int expected : droppingsAfterMeal) {
            sim.pet.picBtn_Click(0);
            sim.pet.Timer1_Timer();
            QCOMPARE(int(sim.state().poopCount), expected);
        }
    }

    void cleanUpPoopRemovesEveryDroppingOnce()
    {
        // Elements 1 to the last are removed, each taking one from poopCount; the template stays.
        SimFixture sim;
        for (int i = 0; i < 3; ++i)
            sim.pet.SpawnPoop();
        sim.stage.TakeLog();
        sim.pet.ClearPoop();
        QCOMPARE(AsList(sim.stage.TakeLog()), (QStringList{"RemovePoop 1", "RemovePoop 2", "RemovePoop 3"}));
        QCOMPARE(sim.state().poopCount, std::int16_t(0));
        QCOMPARE(sim.stage.PoopElementCount(), 1);
        QVERIFY(!sim.stage.poop.at(0).visible);
    }

    void cleanUpPoopWithNoDroppingsChangesNothing()
    {
        // With only the template there is nothing to remove.
        SimFixture sim;
        const sim::PetState before = sim.state();
        sim.pet.ClearPoop();
        QVERIFY(sim.stage.TakeLog().empty());
        QVERIFY(sim.state() == before);
    }

    void droppingsOutliveThePetAndCanBeCleanedWhileItIsDead()
    {
        // Cleaning removes the droppings and leaves the painted scene as it was.
        SimFixture sim;
        sim.pet.SpawnPoop();
        sim.pet.LoseHealth(100.0f);
        QCOMPARE(sim.state().mode, PetMode::Dead);
        QVERIFY(sim.stage.poop.at(1).visible);
        const std::vector<std::uint32_t> scene(sim.stage.stageSurface.Bits(),
                                               sim.stage.stageSurface.Bits() + 72 * 67);
        sim.pet.picBtn_Click(2);
        QCOMPARE(sim.stage.PoopElementCount(), 1);
        QCOMPARE(sim.state().poopCount, std::int16_t(0));
        QVERIFY(std::equal(scene.begin(), scene.end(), sim.stage.stageSurface.Bits()));
    }
};

QTEST_APPLESS_MAIN(DroppingsTest)
#include "tst_droppings.moc"

#include "tests/pet/sim/SimFixture.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace simtest;
using sim::PetMode;

namespace {
constexpr std::int16_t kMax16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int16_t kMin16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
} // namespace

// Limits no ordinary use reaches: the fields stick at the limit of their width instead of wrapping.
class IntegerLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void satietyStopsAtTheLimitsOf32Bits()
    {
        // Hunger at the lower limit and food at the upper limit neither wrap nor trap.
        SimFixture sim;
        sim.state().satiety = kMin32;
        sim.state().health = 1e30f;
        sim.pet.Timer2_Timer();
        QCOMPARE(sim.state().satiety, kMin32);
        sim.state().satiety = kMax32 - 100;
        sim.pet.picBtn_Click(0);
        QCOMPARE(sim.state().satiety, kMax32);
    }

    void theMealAndBeatingCountsStopAt32767()
    {
        // A count at its limit stays there; the beating count then never equals 5.
        SimFixture sim;
        sim.state().mealsSincePoop = kMax16;
        sim.pet.picBtn_Click(0);
        QCOMPARE(sim.state().mealsSincePoop, kMax16);
        sim.state().mode = PetMode::Walking;
        sim.state().beatCount = kMax16;
        sim.pet.picBtn_Click(1);
        QCOMPARE(sim.state().beatCount, kMax16);
        QCOMPARE(sim.state().mode, PetMode::Beaten);
    }

    void theDroppingCountStopsAtBothLimitsOf16Bits()
    {
        // poopCount neither wraps up past 32767 nor down past -32768.
        SimFixture sim;
        sim.state().poopCount = kMax16;
        sim.pet.SpawnPoop();
        QCOMPARE(sim.state().poopCount, kMax16);
        sim.state().poopCount = kMin16;
        sim.pet.ClearPoop();
        QCOMPARE(sim.state().poopCount, kMin16);
    }

    void aFullDroppingArrayLaysNoMoreButRestartsTheMealCount()
    {
        // Element indices are 16-bit: with 32768 elements there is no index left for another.
        SimFixture sim;
        for (int index = 1; index <= kMax16; ++index)
            sim.stage.poop[index] = {};
        sim.state().mealsSincePoop = 3;
        sim.stage.TakeLog();
        sim.pet.SpawnPoop();
        QVERIFY(sim.stage.TakeLog().empty());
        QCOMPARE(sim.state().mealsSincePoop, std::int16_t(0));
        QCOMPARE(sim.stage.PoopElementCount(), kMax16 + 1);
    }

    void anOutlandishDirectionStillStepsAndTurnsWithoutWrapping()
    {
        // direction times 3 and its negation stick at the 16-bit limits.
        SimFixture sim;
        sim.WalkingAt(22, kMin16);
        sim.pet.Timer1_Timer();
        QCOMPARE(sim.petX(), 22.0f + kMin16);
        QCOMPARE(sim.state().direction, kMax16);
    }

    void aFarPlaceSticksAtTheLimitsOf16BitsWhenTheStrokesArePlaced()
    {
        // The overlay's place is a 16-bit number; NaN counts as 0.
        SimFixture sim;
        sim.stage.graphics.SetCallLogging(gdi::CallLogging::On);
        sim.stage.Edit(Control::Nibbet).x = 1e9f;
        sim.stage.Edit(Control::Nibbet).y = std::nanf("");
        sim.pet.Die();
        std::vector<std::int64_t> lastBlit;
        for (const gdi::CallRecord& call : sim.stage.graphics.CallLog())
            if (call.function == "BitBlt" && call.arguments.at(0) == sim.stage.stageDc)
                lastBlit = call.arguments;
        QCOMPARE(lastBlit.at(1), std::int64_t(kMax16));
        QCOMPARE(lastBlit.at(2), std::int64_t(0));
    }

    void aScreenWithoutAUsableTwipsFactorStillPlacesEverythingOnWholeNumbers_data()
    {
        QTest::addColumn<float>("twipsPerPixel");
        QTest::newRow("zero") << 0.0f;
        QTest::newRow("negative") << -15.0f;
        QTest::newRow("NaN") << std::nanf("");
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
        QTest::newRow("tiny, rounding to 0") << 0.3f;
    }
    void aScreenWithoutAUsableTwipsFactorStillPlacesEverythingOnWholeNumbers()
    {
        // A factor that is not a positive finite number is taken as 1, so nothing divides by zero.
        QFETCH(float, twipsPerPixel);
        SimFixture sim(twipsPerPixel);
        sim.random.Script({0.5f, 0.5f});
        sim.pet.SpawnPoop();
        QVERIFY(std::isfinite(sim.stage.poop.at(1).x) && std::isfinite(sim.stage.poop.at(1).y));
        sim.pet.picBtn_Click(0);
        QVERIFY(std::isfinite(sim.petX()) && sim.petX() > 0.0f);
        sim.state().mode = PetMode::Walking;
        sim.pet.ArmPet();
        QVERIFY(std::isfinite(sim.petX()) && sim.petX() > 0.0f);
    }
};

QTEST_APPLESS_MAIN(IntegerLimitsTest)
#include "tst_integerlimits.moc"

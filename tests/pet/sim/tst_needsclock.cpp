/*
 * Exercises the pet's needs clock on a fake timeline. Each needs tick lowers satiety by one, then
 * ApplyNeeds takes health and mood for starving or overeating, takes mood for droppings, and slims
 * a fat pet. The tests either drive whole runs with FakeClock.AdvanceTo, or set fields through
 * sim.state() and call LoseHealth, ApplyNeeds or Timer2_Timer directly, so that each rule is
 * pinned at its boundary. Many checks compare floats exactly, so they hold only while the
 * simulation does the same single-precision steps in the same order.
 */
#include "tests/pet/sim/FakeClock.h"
#include "tests/pet/sim/SimFixture.h"

#include <QTest>

#include <bit>

using namespace simtest;
using sim::Boolean16;
using sim::PetMode;

// Registers PetMode with Qt's metatype system so it can be a QTest data column and QFETCH can read
// it back.
Q_DECLARE_METATYPE(sim::PetMode)

namespace {
// The health taken by one starving or overeating tick, given as an exact float bit pattern so that
// the exact QCOMPAREs below match the simulation's own value.
constexpr float kOneThird = std::bit_cast<float>(0x3EAAAAABu);
// Health taken by one LoseHealth call in a fight; the exact float matters because sixty of these
// leave a positive remainder, as the fight-loss test shows.
constexpr float kFightLoss = 1.6666666269302368f;
} // namespace

class NeedsClockTest : public QObject {
    Q_OBJECT

private slots:
    void aStarvingPetFromTheStartValuesDiesAtTick450AndNotBefore()
    {
        // 150 safe ticks, then one third of health per tick: the 300th penalty, 450 s in, kills.
        SimFixture sim;
        FakeClock clock(sim.stage, sim.pet);
        clock.AdvanceTo(150'000);
        QCOMPARE(sim.state().satiety, 0);
        QCOMPARE(sim.state().health, 100.0f);
        QCOMPARE(sim.state().mood, 100.0f);
        // At 151 s satiety is -1, so this is the first punished tick: one penalty to health and
        // one point off mood.
        clock.AdvanceTo(151'000);
        QCOMPARE(sim.state().satiety, -1);
        QCOMPARE(sim.state().health, 100.0f - kOneThird);
        QCOMPARE(sim.state().mood, 99.0f);
        clock.AdvanceTo(449'999);
        QCOMPARE(sim.state().mode, PetMode::Walking);
        // After 299 penalties only a remainder of about a third of a point is left; the tolerance
        // absorbs float drift over the run.
        QVERIFY(qAbs(sim.state().health - 0.3332f) < 0.0001f);
        clock.AdvanceTo(450'000);
        QCOMPARE(sim.state().mode, PetMode::Dead);
        QVERIFY(sim.state().health < 0.0f);
        QVERIFY(sim.state().health > -0.001f);
        // Death stops both clocks, which is why satiety stops falling from here on.
        QVERIFY(!sim.stage.TimerOf(Clock::Timer1).running);
        QVERIFY(!sim.stage.TimerOf(Clock::Timer2).running);
        // Satiety was 150 - 450 = -300 at death; 150 s later it is unchanged, so no needs tick ran
        // after the clocks stopped.
        clock.AdvanceTo(600'000);
        QCOMPARE(sim.state().satiety, -300);
    }

    void theSixtyFirstFightLossKillsAndTheSixtiethDoesNot()
    {
        // Single-precision subtraction leaves a sliver of health after 60 losses.
        SimFixture sim;
        for (int i = 0; i < 60; ++i)
            sim.pet.LoseHealth(kFightLoss);
        QCOMPARE(sim.state().mode, PetMode::Walking);
        // The window brackets the float remainder after 60 subtractions, which is why the 61st
        // loss, not the 60th, reaches zero or below.
        QVERIFY(sim.state().health > 0.0000340f && sim.state().health < 0.0000350f);
        sim.pet.LoseHealth(kFightLoss);
        QCOMPARE(sim.state().mode, PetMode::Dead);
    }

    void loseHealthKillsAtZeroAndBelowButNotAbove_data()
    {
        QTest::addColumn<float>("health");
        QTest::addColumn<float>("amount");
        QTest::addColumn<bool>("dies");
        // Dies because the check is "not above 0", so a result of exactly 0 counts.
        QTest::newRow("exactly zero left") << 5.0f << 5.0f << true;
        QTest::newRow("below zero") << 1.0f << kFightLoss << true;
        // 1.0 - 0.99999994 leaves a positive remainder, so the pet lives.
        QTest::newRow("a sliver left") << 1.0f << 0.99999994f << false;
        // Health has no floor: the loss that kills leaves it below 0, not at 0.
        QTest::newRow("far below zero is kept") << 0.5f << 100.0f << true;
        QTest::newRow("a fraction of a point is kept") << 0.75f << 0.5f << false;
    }
    void loseHealthKillsAtZeroAndBelowButNotAbove()
    {
        // Health is stored first; Die follows when the stored value is not above 0.
        QFETCH(float, health);
        QFETCH(float, amount);
        QFETCH(bool, dies);
        SimFixture sim;
        sim.state().health = health;
        sim.pet.LoseHealth(amount);
        // Exact equality with health - amount shows LoseHealth subtracts once with no clamping,
        // even when the result is far below zero.
        QCOMPARE(sim.state().health, health - amount);
        QCOMPARE(sim.state().mode, dies ? PetMode::Dead : PetMode::Walking);
    }

    void applyNeedsPunishesOnlyOutsideZeroTo1500_data()
    {
        QTest::addColumn<int>("satiety");
        QTest::addColumn<bool>("punished");
        // Both ends of the safe band are inclusive: -1 and 1501 are punished, 0 and 1500 are not.
        QTest::newRow("-1 starves") << -1 << true;
        QTest::newRow("0 is safe") << 0 << false;
        QTest::newRow("1500 is safe") << 1500 << false;
        QTest::newRow("1501 overeats") << 1501 << true;
    }
    void applyNeedsPunishesOnlyOutsideZeroTo1500()
    {
        // Starving and overeating cost one third of health and one point of mood.
        QFETCH(int, satiety);
        QFETCH(bool, punished);
        SimFixture sim;
        // Setting satiety and calling ApplyNeeds directly skips the tick's decrement, so the band
        // is tested on the stored value as is.
        sim.state().satiety = satiety;
        sim.pet.ApplyNeeds();
        QCOMPARE(sim.state().health, punished ? 100.0f - kOneThird : 100.0f);
        QCOMPARE(sim.state().mood, punished ? 99.0f : 100.0f);
    }

    void theNeedsTickTakesOnePointOfFoodBeforeJudging_data()
    {
        QTest::addColumn<int>("satietyBefore");
        QTest::addColumn<bool>("punished");
        // Each row starts one above a boundary. 1 becomes 0 and 1501 becomes 1500, so both escape
        // because the decrement comes before the check, while 0 becomes -1 and 1502 becomes 1501,
        // and both are punished.
        QTest::newRow("1 falls to a safe 0") << 1 << false;
        QTest::newRow("0 falls to -1") << 0 << true;
        QTest::newRow("1501 falls to a safe 1500") << 1501 << false;
        QTest::newRow("1502 falls to 1501") << 1502 << true;
    }
    void theNeedsTickTakesOnePointOfFoodBeforeJudging()
    {
        // The penalty looks at satiety after the tick's hunger.
        QFETCH(int, satietyBefore);
        QFETCH(bool, punished);
        SimFixture sim;
        sim.state().satiety = satietyBefore;
        sim.pet.Timer2_Timer();
        QCOMPARE(sim.state().satiety, satietyBefore - 1);
        QCOMPARE(sim.state().health, punished ? 100.0f - kOneThird : 100.0f);
    }

    void moodLossesSettleAtOne_data()
    {
        QTest::addColumn<float>("mood");
        QTest::addColumn<int>("satiety");
        QTest::addColumn<int>("droppings");
        QTest::addColumn<float>("moodAfter");
        QTest::newRow("one dropping costs one point") << 10.0f << 100 << 1 << 9.0f;
        QTest::newRow("many droppings cost the same") << 10.0f << 100 << 5 << 9.0f;
        QTest::newRow("starving with droppings costs two") << 10.0f << -1 << 2 << 8.0f;
        // 1 - 1 = 0, which is not above 0, so mood is set back to 1.
        QTest::newRow("mood 1 and one loss is set back to 1") << 1.0f << 100 << 1 << 1.0f;
        // 2 - 1 (starving) - 1 (droppings) = 0, set back to 1.
        QTest::newRow("mood 2, starving with droppings") << 2.0f << -1 << 1 << 1.0f;
        QTest::newRow("mood 1, starving with droppings") << 1.0f << -1 << 1 << 1.0f;
        // 0.5 - 1 = -0.5, set to 1.
        QTest::newRow("a fraction above 0 floors at 1") << 0.5f << 100 << 1 << 1.0f;
        // Only a mood at or below 0 goes back to 1; a mood between 0 and 1 is kept, not lifted.
        QTest::newRow("1.5 loses one to a kept 0.5") << 1.5f << 100 << 1 << 0.5f;
        QTest::newRow("2.5, starving with droppings, to a kept 0.5") << 2.5f << -1 << 1 << 0.5f;
        QTest::newRow("1.25 loses one to a kept 0.25") << 1.25f << 100 << 1 << 0.25f;
        QTest::newRow("no droppings, not starving") << 10.0f << 100 << 0 << 10.0f;
    }
    void moodLossesSettleAtOne()
    {
        // Any loss that leaves mood at 0 or below sets it to 1; droppings cost one point however many.
        QFETCH(float, mood);
        QFETCH(int, satiety);
        QFETCH(int, droppings);
        QFETCH(float, moodAfter);
        SimFixture sim;
        sim.state().mood = mood;
        sim.state().satiety = satiety;
        // poopCount is a 16-bit field, hence the cast from the int column.
        sim.state().poopCount = static_cast<std::int16_t>(droppings);
        sim.pet.ApplyNeeds();
        QCOMPARE(sim.state().mood, moodAfter);
    }

    void aFatPetSlimsWhenFoodFallsBelow1200_data()
    {
        QTest::addColumn<int>("satietyBefore");
        QTest::addColumn<bool>("staysFat");
        // The tick takes 1201 to 1200, which is not below 1200, so the pet stays fat; from 1200 it
        // reaches 1199 and slims.
        QTest::newRow("1201 to 1200 stays fat") << 1201 << true;
        QTest::newRow("1200 to 1199 slims") << 1200 << false;
    }
    void aFatPetSlimsWhenFoodFallsBelow1200()
    {
        // At exactly 1200 a fat pet stays fat.
        QFETCH(int, satietyBefore);
        QFETCH(bool, staysFat);
        SimFixture sim;
        // Facing left, so slimming must show the left normal picture, NibbetGfx0.
        sim.state().direction = -1;
        sim.pet.MakeFat();
        // Drops MakeFat's own picture change so the log holds only what the needs tick did.
        sim.stage.TakeLog();
        sim.state().satiety = satietyBefore;
        sim.pet.Timer2_Timer();
        QCOMPARE(sim.state().isFat, staysFat ? Boolean16::True : Boolean16::False);
        const QStringList expected = staysFat ? QStringList{} : QStringList{"SetNibbetPicture NibbetGfx0"};
        QCOMPARE(AsList(sim.stage.TakeLog()), expected);
    }

    void aSlimPetDoesNotChangePictureOnTheNeedsTick()
    {
        // Only a fat pet is slimmed; a slim pet's picture is left alone.
        SimFixture sim;
        // 500 falls to 499, inside the safe band, and the pet is not fat, so the tick must write
        // nothing to the stage.
        sim.state().satiety = 500;
        sim.pet.Timer2_Timer();
        QVERIFY(sim.stage.TakeLog().empty());
    }

    void thePetCanDieOfNeglectInEveryLivingState_data()
    {
        QTest::addColumn<PetMode>("mode");
        QTest::newRow("Walking") << PetMode::Walking;
        QTest::newRow("Eating") << PetMode::Eating;
        QTest::newRow("Talking") << PetMode::Talking;
        QTest::newRow("Armed") << PetMode::Armed;
        QTest::newRow("Beaten") << PetMode::Beaten;
    }
    void thePetCanDieOfNeglectInEveryLivingState()
    {
        // The needs clock ticks in every living state.
        QFETCH(PetMode, mode);
        SimFixture sim;
        sim.state().mode = mode;
        // 0.3 health is less than one penalty, and satiety -10 stays negative after the decrement,
        // so a single tick kills whatever the mode.
        sim.state().health = 0.3f;
        sim.state().satiety = -10;
        sim.pet.Timer2_Timer();
        QCOMPARE(sim.state().mode, PetMode::Dead);
    }

    void theTickThatKillsStillTakesItsMoodLosses()
    {
        // The death stops both clocks, but the needs tick runs to its end first.
        SimFixture sim;
        sim.state().health = 0.3f;
        sim.state().satiety = -10;
        sim.state().poopCount = 1;
        sim.state().mood = 50.0f;
        sim.pet.Timer2_Timer();
        QCOMPARE(sim.state().mode, PetMode::Dead);
        // 50 - 1 for starving - 1 for the dropping = 48: the mood losses still land on a pet that
        // is already dead.
        QCOMPARE(sim.state().mood, 48.0f);
        const QStringList log = AsList(sim.stage.TakeLog());
        // Only the first two log entries are checked: the timers are stopped before anything else,
        // and later entries are left open.
        QCOMPARE(log.mid(0, 2), (QStringList{"StopTimer Timer1", "StopTimer Timer2"}));
    }
};

// Runs the slots without creating a QCoreApplication; these tests need only the fake stage and
// clock.
QTEST_APPLESS_MAIN(NeedsClockTest)
#include "tst_needsclock.moc"

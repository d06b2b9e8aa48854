/*
 * Drives the pet's behaviour clock, Timer1, through a SimFixture whose ScriptedRandom decides
 * every chance and whose FakeStage logs every window operation. Most tests set a mode, place or
 * satiety, call Timer1_Timer once and compare the new position, direction, mode, draw count or
 * operation log. Walking ticks move the pet 3 px, turn it at the stage edges and may start a talk
 * at fixed spots; each other state's tick is its end step, which hides its prop, resets the period
 * to 200 ms and returns to Walking. The FakeClock tests advance a pretend time so the length of
 * each state and the gap before walking resumes can be read in milliseconds.
 */
#include "tests/pet/sim/FakeClock.h"
#include "tests/pet/sim/SimFixture.h"

#include <QTest>

using namespace simtest;
using sim::Boolean16;
using sim::PetMode;

// Lets PetMode values travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(sim::PetMode)

namespace {
// Health a finished beating or arming takes in these tests; the end-step rows expect 100 minus
// this value.
constexpr float kFightLoss = 1.6666666269302368f;
} // namespace

class BehaviourClockTest : public QObject {
    Q_OBJECT

private slots:
    // Starting at 22 facing right, the pet reaches 37, where 37 + 36 = 73 passes the 72-wide
    // stage, so that tick flips the direction while x stays 37. It then walks left to -2, below
    // zero, and flips back to +1.
    void aSlimPetWalksFrom22ToTheRightEdgeTurnsAndWalksBackToMinus2()
    {
        // 3 px per tick; it turns on the tick it passes an edge and stays there for that tick.
        SimFixture sim;
        // One expected tick: the x after the tick and the direction it leaves behind.
        struct Step {
            float x;
            int direction;
        };
        const std::vector<Step> walk{{25, 1},  {28, 1},  {31, 1},  {34, 1},  {37, -1}, {34, -1}, {31, -1},
                                     {28, -1}, {25, -1}, {22, -1}, {19, -1}, {16, -1}, {13, -1}, {10, -1},
                                     {7, -1},  {4, -1},  {1, -1},  {-2, 1},  {1, 1}};
        // Each tick is checked for place, direction and the picture that matches the direction:
        // NibbetGfx0 facing left, NibbetGfx1 facing right.
        for (const Step& step : walk) {
            sim.pet.Timer1_Timer();
            QCOMPARE(sim.petX(), step.x);
            QCOMPARE(int(sim.state().direction), step.direction);
            QCOMPARE(sim.stage.NibbetPicture(),
                     step.direction == -1 ? sim::PictureHolder::NibbetGfx0 : sim::PictureHolder::NibbetGfx1);
        }
        // The pass never leaves Walking because the fixture's fallback draw of 0.9 loses every
        // talk chance.
        QCOMPARE(sim.state().mode, PetMode::Walking);
    }

    // Each row gives the x before the tick; the pet moves 3 px first and the edge test looks at
    // the new x. A slim pet is 36 px wide and a fat one 50 px, against a 72-px stage.
    void thePetTurnsOnlyWhenItsRightEdgePassesTheStageOrItsLeftEdgeIsBelowZero_data()
    {
        QTest::addColumn<bool>("fat");
        QTest::addColumn<float>("xBefore");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("turns");
        QTest::newRow("slim reaching 36: 36 + 36 = 72 is inside") << false << 33.0f << 1 << false;
        QTest::newRow("slim reaching 37") << false << 34.0f << 1 << true;
        QTest::newRow("slim reaching 0") << false << 3.0f << -1 << false;
        QTest::newRow("slim reaching -1") << false << 2.0f << -1 << true;
        QTest::newRow("fat reaching 22: 22 + 50 = 72 is inside") << true << 19.0f << 1 << false;
        QTest::newRow("fat reaching 23") << true << 20.0f << 1 << true;
        // 33 - 3 = 30, and 30 + 50 = 80 passes 72, so even a leftward pet turns when its right
        // edge is past the stage.
        QTest::newRow("fat walking left at 30 turns back right") << true << 33.0f << -1 << true;
    }
    // The move always happens on the turning tick as well; only the direction changes.
    void thePetTurnsOnlyWhenItsRightEdgePassesTheStageOrItsLeftEdgeIsBelowZero()
    {
        // x + width equal to the stage width is still inside; only a greater sum or a negative x turns.
        QFETCH(bool, fat);
        QFETCH(float, xBefore);
        QFETCH(int, direction);
        QFETCH(bool, turns);
        SimFixture sim;
        // MakeFat runs before WalkingAt so that ShowFacing picks the fat picture for the width
        // being tested.
        if (fat)
            sim.pet.MakeFat();
        sim.WalkingAt(xBefore, static_cast<std::int16_t>(direction));
        sim.pet.Timer1_Timer();
        // The new x is xBefore plus 3 in the old direction, turn or not.
        QCOMPARE(sim.petX(), xBefore + 3.0f * direction);
        QCOMPARE(int(sim.state().direction), turns ? -direction : direction);
    }

    // Starting at 37, 36 or 35 puts the pass on each of the three offsets a 3-px stride can have
    // against the spot at 30.
    void aSlimPetGetsExactlyOneTalkChancePerLeftwardPass_data()
    {
        QTest::addColumn<float>("startX");
        QTest::newRow("from 37") << 37.0f;
        QTest::newRow("from 36") << 36.0f;
        QTest::newRow("from 35") << 35.0f;
    }
    // The talk spot accepts x of 29, 30 or 31, three neighbouring whole numbers, and a stride of 3
    // lands on exactly one of them: from 37 at 31, from 36 at 30, from 35 at 29.
    void aSlimPetGetsExactlyOneTalkChancePerLeftwardPass()
    {
        // Every draw wins, so each tick at a talk spot starts a talk.
        QFETCH(float, startX);
        SimFixture sim;
        sim.random.fallback = 0.0f;
        sim.WalkingAt(startX, -1);
        int talks = 0;
        // The loop runs until the left edge turns the pet, so the whole leftward pass is covered.
        while (sim.state().direction == -1) {
            sim.pet.Timer1_Timer();
            if (sim.state().mode == PetMode::Talking) {
                ++talks;
                QVERIFY(sim.petX() >= 29.0f && sim.petX() <= 31.0f);
                // A second tick is the talk's end step, which puts the pet back to Walking so the
                // pass can go on.
                sim.pet.Timer1_Timer();
            }
        }
        QCOMPARE(talks, 1);
    }

    void walkingRightThePetNeverTalks()
    {
        // The talk test asks for direction -1, so even winning draws do nothing on the way right.
        SimFixture sim;
        sim.random.fallback = 0.0f;
        // Starting at -2 facing right covers the whole rightward pass until the right edge flips
        // the direction.
        sim.WalkingAt(-2, 1);
        while (sim.state().direction == 1) {
            sim.pet.Timer1_Timer();
            QCOMPARE(sim.state().mode, PetMode::Walking);
        }
    }

    // r1 is the first draw of a walking tick and is tested at the spot at 30; r2 is the second and
    // is tested at the spot at 20, but only for a fat pet.
    void theTalkTestUsesR1AtThirtyAndR2AtTwentyForAFatPetOnly_data()
    {
        QTest::addColumn<bool>("fat");
        QTest::addColumn<float>("xBefore");
        QTest::addColumn<int>("direction");
        QTest::addColumn<float>("r1");
        QTest::addColumn<float>("r2");
        QTest::addColumn<bool>("talks");
        QTest::newRow("slim at 31") << false << 34.0f << -1 << 0.1f << 0.9f << true;
        QTest::newRow("slim at 29") << false << 32.0f << -1 << 0.1f << 0.9f << true;
        QTest::newRow("slim at 28 is too far") << false << 31.0f << -1 << 0.0f << 0.0f << false;
        QTest::newRow("slim at 32 is too far") << false << 35.0f << -1 << 0.0f << 0.0f << false;
        // A draw of exactly 0.2 loses because the test is strictly below 0.2; 0.19999999 is the
        // nearest float under it and wins.
        QTest::newRow("r1 exactly 0.2 fails") << false << 33.0f << -1 << 0.2f << 0.0f << false;
        QTest::newRow("r1 just below 0.2 wins") << false << 33.0f << -1 << 0.19999999f << 0.9f << true;
        QTest::newRow("slim at 30 walking right") << false << 27.0f << 1 << 0.0f << 0.0f << false;
        QTest::newRow("slim never uses the spot at 20") << false << 23.0f << -1 << 0.9f << 0.0f << false;
        QTest::newRow("fat at 21") << true << 24.0f << -1 << 0.9f << 0.1f << true;
        QTest::newRow("fat at 20") << true << 23.0f << -1 << 0.9f << 0.1f << true;
        QTest::newRow("fat at 19") << true << 22.0f << -1 << 0.9f << 0.1f << true;
        QTest::newRow("fat at 18 is too far") << true << 21.0f << -1 << 0.0f << 0.0f << false;
        QTest::newRow("fat at 22 is too far") << true << 25.0f << -1 << 0.0f << 0.0f << false;
        // A fat pet near 20 needs r2 low; a low r1 alone does not count there.
        QTest::newRow("fat at 20 with only r1 low") << true << 23.0f << -1 << 0.1f << 0.9f << false;
        QTest::newRow("fat at 20 walking right") << true << 17.0f << 1 << 0.0f << 0.0f << false;
    }
    void theTalkTestUsesR1AtThirtyAndR2AtTwentyForAFatPetOnly()
    {
        // Strictly within 2 px of a spot and strictly below 0.2; the spot at 20 belongs to the fat pet.
        QFETCH(bool, fat);
        QFETCH(float, xBefore);
        QFETCH(int, direction);
        QFETCH(float, r1);
        QFETCH(float, r2);
        QFETCH(bool, talks);
        SimFixture sim;
        if (fat)
            sim.pet.MakeFat();
        sim.WalkingAt(xBefore, static_cast<std::int16_t>(direction));
        // The two scripted draws are consumed by the one tick; any further draw would get the
        // fallback.
        sim.random.Script({r1, r2});
        sim.pet.Timer1_Timer();
        QCOMPARE(sim.state().mode, talks ? PetMode::Talking : PetMode::Walking);
    }

    // Rows cover ticks that walk, talk-spot ticks that lose, and a tick that turns at the edge.
    void everyWalkingTickDrawsTwoNumbersWhateverTheOutcome_data()
    {
        QTest::addColumn<float>("xBefore");
        QTest::addColumn<int>("direction");
        QTest::newRow("far left, walking right") << 1.0f << 1;
        QTest::newRow("at the spot, walking right") << 27.0f << 1;
        QTest::newRow("turning at the right edge") << 34.0f << 1;
        QTest::newRow("far right, walking left") << 40.0f << -1;
        QTest::newRow("at the spot, losing the draw") << 33.0f << -1;
    }
    void everyWalkingTickDrawsTwoNumbersWhateverTheOutcome()
    {
        // The draws are taken before the direction or place is looked at.
        QFETCH(float, xBefore);
        QFETCH(int, direction);
        SimFixture sim;
        sim.WalkingAt(xBefore, static_cast<std::int16_t>(direction));
        sim.pet.Timer1_Timer();
        // Two draws even where neither can matter, so later draws in a script line up the same way
        // on every walking tick.
        QCOMPARE(sim.random.drawCount, 2);
    }

    // From 34 facing left the pet moves to 31, inside the spot at 30, and 0.1 wins r1.
    void aTalkShowsTheBubbleThenSpeaksThenWaitsTwoSeconds()
    {
        // The third draw is Speak's; 0.6 picks entry 2 of the happy phrases.
        SimFixture sim;
        sim.WalkingAt(34, -1);
        sim.random.Script({0.1f, 0.9f, 0.6f});
        sim.pet.Timer1_Timer();
        QCOMPARE(sim.state().mode, PetMode::Talking);
        QCOMPARE(sim.random.drawCount, 3);
        // The bubble is shown and filled in before Timer1's period becomes 2000 ms, the talk's
        // length.
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"SetX Nibbet 31", "Show Bubble", "SetSpeakText TEE HEE", "SetSpeakY 2", "SetSpeakX 2",
                              "ClearBubble", "SetTimerPeriod Timer1 2000"}));
    }

    // Each row lists the end step's whole log, the health it leaves and, for arming, where the pet
    // is put back and with which picture.
    void eachEndStepUndoesItsStateAndWalksOn_data()
    {
        QTest::addColumn<PetMode>("mode");
        QTest::addColumn<bool>("fat");
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<float>("health");
        QTest::newRow("end of a meal") << PetMode::Eating << false
                                       << QStringList{"Hide Candy", "SetTimerPeriod Timer1 200"} << 100.0f;
        QTest::newRow("end of a talk") << PetMode::Talking << false
                                       << QStringList{"Hide Bubble", "SetTimerPeriod Timer1 200"} << 100.0f;
        QTest::newRow("end of a beating")
            << PetMode::Beaten << false << QStringList{"Hide Glove", "Hide Bif", "SetTimerPeriod Timer1 200"}
            << 100.0f - kFightLoss;
        QTest::newRow("end of arming, slim")
            << PetMode::Armed << false
            << QStringList{"SetNibbetPicture NibbetGfx0", "SetX Nibbet 28", "SetTimerPeriod Timer1 200"}
            << 100.0f - kFightLoss;
        QTest::newRow("end of arming, fat")
            << PetMode::Armed << true
            << QStringList{"SetNibbetPicture NibbetFat0", "SetX Nibbet 14", "SetTimerPeriod Timer1 200"}
            << 100.0f - kFightLoss;
    }
    // satiety is set to 900 in every row, so the rows differ only in mode and fatness.
    void eachEndStepUndoesItsStateAndWalksOn()
    {
        // Only the clock's period is set, so the first walking tick is 200 ms later; fights cost health here.
        QFETCH(PetMode, mode);
        QFETCH(bool, fat);
        QFETCH(QStringList, operations);
        QFETCH(float, health);
        SimFixture sim;
        if (fat)
            sim.pet.MakeFat();
        sim.state().satiety = 900;
        // ArmPet sets up the armed picture and place before the mode is forced, so the armed end
        // step has something to undo.
        if (mode == PetMode::Armed)
            sim.pet.ArmPet();
        sim.state().mode = mode;
        sim.stage.TakeLog();
        sim.pet.Timer1_Timer();
        QCOMPARE(AsList(sim.stage.TakeLog()), operations);
        QCOMPARE(sim.state().mode, PetMode::Walking);
        QCOMPARE(sim.state().health, health);
        // End steps take no draws, unlike walking ticks.
        QCOMPARE(sim.random.drawCount, 0);
        // The armed end step leaves the pet facing left; the others leave the fixture's starting
        // direction of +1.
        QCOMPARE(int(sim.state().direction), mode == PetMode::Armed ? -1 : 1);
    }

    // One row has a pet that is already fat, to show MakeFat is not skipped for it.
    void theThirdMealLaysItsDroppingBeforeThePetGetsFat_data()
    {
        QTest::addColumn<bool>("alreadyFat");
        QTest::newRow("slim pet") << false;
        QTest::newRow("fat pet is made fat again") << true;
    }
    void theThirdMealLaysItsDroppingBeforeThePetGetsFat()
    {
        // The dropping comes first, and MakeFat runs whenever satiety is above 1200.
        QFETCH(bool, alreadyFat);
        SimFixture sim;
        if (alreadyFat)
            sim.pet.MakeFat();
        // With three meals since the last dropping and satiety 1201, one eating end step both
        // drops and fattens.
        sim.state().mealsSincePoop = 3;
        sim.state().satiety = 1201;
        sim.state().direction = -1;
        sim.state().mode = PetMode::Eating;
        sim.stage.TakeLog();
        // Two scripted zeros for the draws this end step may take.
        sim.random.Script({0.0f, 0.0f});
        sim.pet.Timer1_Timer();
        // The candy goes and the period drops to 200 first, then dropping 1 is created and placed,
        // then the fat picture is set.
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"Hide Candy", "SetTimerPeriod Timer1 200", "CreatePoop 1", "SetPoopY 1 0", "SetPoopX 1 0",
                              "SendPoopToBack 1", "ShowPoop 1", "SetNibbetPicture NibbetFat0"}));
        QCOMPARE(sim.state().isFat, Boolean16::True);
        QCOMPARE(sim.state().mealsSincePoop, std::int16_t(0));
        QCOMPARE(sim.state().poopCount, std::int16_t(1));
    }

    // 1200 is the boundary: 1201 in the test above fattens, 1200 here does not.
    void aMealThatLeavesExactly1200DoesNotMakeThePetFat()
    {
        // Only satiety above 1200 makes the pet fat.
        SimFixture sim;
        sim.state().satiety = 1200;
        sim.state().mode = PetMode::Eating;
        sim.pet.Timer1_Timer();
        QCOMPARE(sim.state().isFat, Boolean16::False);
    }

    void afterAMealThePetFacesLeftAt23AndWalksOnLeft()
    {
        // FEED turned the pet left at the eating place and the meal's end keeps that.
        SimFixture sim;
        // Button 0 is FEED; the following tick ends the meal.
        sim.pet.picBtn_Click(0);
        sim.pet.Timer1_Timer();
        // Still at the eating place, 23 with the default 15 twips per pixel, and still facing
        // left.
        QCOMPARE(sim.petX(), 23.0f);
        QCOMPARE(sim.stage.NibbetPicture(), sim::PictureHolder::NibbetGfx0);
        sim.pet.Timer1_Timer();
        // The next tick walks 3 px left from 23.
        QCOMPARE(sim.petX(), 20.0f);
    }

    // Mode values as raw numbers: 6 is Dead, and 3, 7 and -1 are values no state handles.
    void aBehaviourTickInDeadOrAnUnknownModeDoesNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Dead") << 6;
        QTest::newRow("3, no state") << 3;
        QTest::newRow("7") << 7;
        QTest::newRow("-1") << -1;
    }
    void aBehaviourTickInDeadOrAnUnknownModeDoesNothing()
    {
        // No state owns these values: no draw, no operation, no field changes.
        QFETCH(int, mode);
        SimFixture sim;
        sim.state().mode = static_cast<PetMode>(mode);
        // A full copy of the state, so any field change shows up in the comparison below.
        const sim::PetState before = sim.state();
        sim.pet.Timer1_Timer();
        QVERIFY(sim.stage.TakeLog().empty());
        QCOMPARE(sim.random.drawCount, 0);
        QVERIFY(sim.state() == before);
    }

    // Each row names the picture painted at death; for an armed pet the normal picture is restored
    // before the death is painted.
    void anEndStepThatTakesTheLastHealthEndsInDead_data()
    {
        QTest::addColumn<PetMode>("mode");
        QTest::addColumn<QString>("painted");
        QTest::newRow("beaten") << PetMode::Beaten << "PaintPicture NibbetGfx1 22 14";
        QTest::newRow("armed: the normal picture is back first") << PetMode::Armed << "PaintPicture NibbetGfx0 28 14";
    }
    void anEndStepThatTakesTheLastHealthEndsInDead()
    {
        // The end step runs to its health loss, which calls Die after the period was set.
        QFETCH(PetMode, mode);
        QFETCH(QString, painted);
        SimFixture sim;
        if (mode == PetMode::Armed)
            sim.pet.ArmPet();
        sim.state().mode = mode;
        // 1.0 is less than kFightLoss, so the end step's health loss takes the last of it.
        sim.state().health = 1.0f;
        sim.stage.TakeLog();
        sim.pet.Timer1_Timer();
        QCOMPARE(sim.state().mode, PetMode::Dead);
        const QStringList log = AsList(sim.stage.TakeLog());
        QVERIFY(log.contains(painted));
        // The period is set to 200 first, then death stops the clock, so the order of the two
        // entries proves the step ran to its end.
        QVERIFY(log.indexOf("SetTimerPeriod Timer1 200") < log.indexOf("StopTimer Timer1"));
        // Neither the glove nor BIF is left showing after the pet dies.
        QVERIFY(!sim.stage.At(Control::Glove).visible && !sim.stage.At(Control::Bif).visible);
    }

    // Button 1 with four earlier beatings arms the pet instead of beating it, so the armed row
    // gets the 3000 ms period.
    void eachStateEndsOneFullPeriodAfterItBeganAndWalkingResumes200msLater_data()
    {
        QTest::addColumn<int>("beatingsBefore");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("period");
        QTest::newRow("eating") << 0 << 0 << 2000;
        QTest::newRow("beaten") << 0 << 1 << 1500;
        QTest::newRow("armed") << 4 << 1 << 3000;
    }
    void eachStateEndsOneFullPeriodAfterItBeganAndWalkingResumes200msLater()
    {
        // A care action restarts the clock, so its state lasts one full period from the click.
        QFETCH(int, beatingsBefore);
        QFETCH(int, button);
        QFETCH(int, period);
        SimFixture sim;
        FakeClock clock(sim.stage, sim.pet);
        sim.state().beatCount = static_cast<std::int16_t>(beatingsBefore);
        // At 130 ms the walking clock is part way through its 200 ms period, so the click shows
        // the period starting over.
        clock.AdvanceTo(130);
        sim.pet.picBtn_Click(static_cast<std::int16_t>(button));
        const PetMode busy = sim.state().mode;
        QVERIFY(busy != PetMode::Walking);
        // One millisecond before the full period, the state still holds.
        clock.AdvanceTo(130 + period - 1);
        QCOMPARE(sim.state().mode, busy);
        clock.AdvanceTo(130 + period);
        QCOMPARE(sim.state().mode, PetMode::Walking);
        const float afterEnd = sim.petX();
        // The end step set the period to 200, so no walking tick comes for 199 ms after it.
        clock.AdvanceTo(130 + period + 199);
        QCOMPARE(sim.petX(), afterEnd);
        clock.AdvanceTo(130 + period + 200);
        QCOMPARE(sim.petX(), afterEnd + 3.0f * sim.state().direction);
    }

    void aTalkEndsTwoSecondsAfterTheTickThatStartedIt()
    {
        // Setting the period inside a tick makes the next tick one full new period later.
        SimFixture sim;
        FakeClock clock(sim.stage, sim.pet);
        sim.WalkingAt(34, -1);
        // Zero draws win the talk chance at the first tick.
        sim.random.Script({0.0f, 0.0f});
        // The first walking tick at 200 ms moves the pet to 31 and starts the talk.
        clock.AdvanceTo(200);
        QCOMPARE(sim.state().mode, PetMode::Talking);
        clock.AdvanceTo(2199);
        QCOMPARE(sim.state().mode, PetMode::Talking);
        // The talk set a 2000 ms period at 200, so it ends at 2200 and hides the bubble.
        clock.AdvanceTo(2200);
        QCOMPARE(sim.state().mode, PetMode::Walking);
        QVERIFY(!sim.stage.At(Control::Bubble).visible);
        // The first walking tick 200 ms after the talk moves the pet from 31 to 28.
        clock.AdvanceTo(2400);
        QCOMPARE(sim.petX(), 28.0f);
    }
};

QTEST_APPLESS_MAIN(BehaviourClockTest)
#include "tst_behaviourclock.moc"

/*
 * Exercises the window's buttons on a SimFixture pet: picBtn_Click with 0 FEED, 1 BEAT and 2 CLEAN
 * UP POOP, and picBtnReset_Click with 0 QUIT and any other index RESET. Each test sets a mode or
 * state field, clicks and compares the FakeStage operation log and the PetState against what the
 * click should do. FEED and BEAT only act while the pet is Walking, and they restart Timer1 with
 * the length of the new state; CLEAN UP POOP, QUIT and RESET act in every mode. Some tests then
 * tick Timer1 by hand or run a FakeClock to show how long a state lasts and when the clocks first
 * fire after RESET.
 */
#include "tests/pet/sim/FakeClock.h"
#include "tests/pet/sim/SimFixture.h"

#include <QTest>

using namespace simtest;
using sim::Boolean16;
using sim::PetMode;

Q_DECLARE_METATYPE(sim::PetMode)

namespace {
// The part of a RESET log shared by every RESET: the pet goes back to 22, both clocks stop, get
// their periods and start again.
const QStringList kRestart{"SetX Nibbet 22",       "StopTimer Timer1",        "StopTimer Timer2",
                           "SetTimerPeriod Timer1 200", "SetTimerPeriod Timer2 1000", "StartTimer Timer1",
                           "StartTimer Timer2"};

// Adds a mode column with one row for each of the six PetMode values a pet can be in.
void AddModes()
{
    QTest::addColumn<PetMode>("mode");
    QTest::newRow("Walking") << PetMode::Walking;
    QTest::newRow("Eating") << PetMode::Eating;
    QTest::newRow("Talking") << PetMode::Talking;
    QTest::newRow("Armed") << PetMode::Armed;
    QTest::newRow("Beaten") << PetMode::Beaten;
    QTest::newRow("Dead") << PetMode::Dead;
}
} // namespace

class CareActionsTest : public QObject {
    Q_OBJECT

private slots:
    // Every button index, -1 included, in a Walking, an Eating and a Dead pet.
    void everyCareClickPlaysTheSoundBeforeAnythingElse_data()
    {
        QTest::addColumn<PetMode>("mode");
        QTest::addColumn<int>("button");
        const std::pair<const char*, PetMode> modes[]{{"Walking", PetMode::Walking}, {"Eating", PetMode::Eating},
                                                      {"Dead", PetMode::Dead}};
        for (const auto& [name, mode] : modes)
            for (int button : {0, 1, 2, 3, -1})
                QTest::addRow("%s, button %d", name, button) << mode << button;
    }
    void everyCareClickPlaysTheSoundBeforeAnythingElse()
    {
        // The sound comes first and once, whatever the button and whatever the pet does.
        QFETCH(PetMode, mode);
        QFETCH(int, button);
        SimFixture sim;
        // One dropping is present, so a CLEAN UP POOP row also logs a removal and the check that
        // the click is first means something.
        sim.pet.SpawnPoop();
        sim.state().mode = mode;
        sim.stage.TakeLog();
        sim.pet.picBtn_Click(static_cast<std::int16_t>(button));
        const QStringList log = AsList(sim.stage.TakeLog());
        QCOMPARE(log.value(0), QString("PlayClick"));
        QCOMPARE(log.count("PlayClick"), 1);
    }

    void feedOrBeatOutsideWalkingOnlyClicks_data()
    {
        QTest::addColumn<PetMode>("mode");
        QTest::addColumn<int>("button");
        const std::pair<const char*, PetMode> modes[]{{"Eating", PetMode::Eating},
                                                      {"Talking", PetMode::Talking},
                                                      {"Armed", PetMode::Armed},
                                                      {"Beaten", PetMode::Beaten},
                                                      {"Dead", PetMode::Dead}};
        for (const auto& [name, mode] : modes) {
            QTest::addRow("FEED while %s", name) << mode << 0;
            QTest::addRow("BEAT while %s", name) << mode << 1;
        }
    }
    void feedOrBeatOutsideWalkingOnlyClicks()
    {
        // No field changes, the meal and beating counts included.
        QFETCH(PetMode, mode);
        QFETCH(int, button);
        SimFixture sim;
        sim.state().mode = mode;
        // beatCount 4 means a BEAT in Walking would arm the pet, so an unchanged state shows the
        // fifth beating was not reached.
        sim.state().beatCount = 4;
        const sim::PetState before = sim.state();
        sim.pet.picBtn_Click(static_cast<std::int16_t>(button));
        QCOMPARE(AsList(sim.stage.TakeLog()), QStringList{"PlayClick"});
        QVERIFY(sim.state() == before);
    }

    void feedPutsThePetAtTheCandyFacingLeftAndRestartsTheClockAtTwoSeconds()
    {
        // The order of the operations is the order the window shows them in.
        SimFixture sim;
        // FEED from the starting state.
        sim.pet.picBtn_Click(0);
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"PlayClick", "Show Candy", "SetX Nibbet 23", "SetNibbetPicture NibbetGfx0",
                              "StopTimer Timer1", "SetTimerPeriod Timer1 2000", "StartTimer Timer1"}));
        QCOMPARE(sim.state().mode, PetMode::Eating);
        QCOMPARE(sim.state().direction, std::int16_t(-1));
        QCOMPARE(sim.state().mealsSincePoop, std::int16_t(1));
        // FEED adds 300 satiety, so the start-up satiety here is 150.
        QCOMPARE(sim.state().satiety, 450);
    }

    // Each row starts 300 below the satiety FEED leads to: -299 becomes 1 and 599 becomes 899, the
    // ends of the bonus window.
    void feedGivesItsBonusOnlyWhenTheNewSatietyLiesFrom1To899_data()
    {
        QTest::addColumn<int>("satiety");
        QTest::addColumn<bool>("bonus");
        QTest::newRow("-300 to 0") << -300 << false;
        QTest::newRow("-299 to 1") << -299 << true;
        QTest::newRow("599 to 899") << 599 << true;
        QTest::newRow("600 to 900") << 600 << false;
    }
    void feedGivesItsBonusOnlyWhenTheNewSatietyLiesFrom1To899()
    {
        // The bonus window is open at both ends: 0 and 900 give nothing.
        QFETCH(int, satiety);
        QFETCH(bool, bonus);
        SimFixture sim;
        sim.state().satiety = satiety;
        sim.state().mood = 50.0f;
        sim.state().health = 50.0f;
        sim.pet.picBtn_Click(0);
        QCOMPARE(sim.state().satiety, satiety + 300);
        // The bonus adds 5 to mood and to health.
        QCOMPARE(sim.state().mood, bonus ? 55.0f : 50.0f);
        QCOMPARE(sim.state().health, bonus ? 55.0f : 50.0f);
    }

    void theMealBonusCapsHealthAt100ButNotMood()
    {
        // Health is capped after the bonus; mood has no upper bound.
        SimFixture sim;
        // 97 + 5 = 102 is cut to 100 health, while mood 100 + 5 = 105 stands.
        sim.state().health = 97.0f;
        sim.state().mood = 100.0f;
        sim.pet.picBtn_Click(0);
        QCOMPARE(sim.state().health, 100.0f);
        QCOMPARE(sim.state().mood, 105.0f);
    }

    // Each row gives the stage's twips per pixel and the x the pet is put at for eating and for
    // arming.
    void theEatingAndArmedPlacesFollowTheScreensTwipsPerPixel_data()
    {
        QTest::addColumn<float>("twipsPerPixel");
        QTest::addColumn<float>("eatingX");
        QTest::addColumn<float>("armedX");
        QTest::newRow("15") << 15.0f << 23.0f << 4.0f;
        QTest::newRow("12") << 12.0f << 29.0f << 5.0f;
        QTest::newRow("20") << 20.0f << 17.0f << 3.0f;
        QTest::newRow("14: armed place is not whole") << 14.0f << 25.0f << 60.0f / 14.0f;
        // The rounding rows show halves going to the even neighbour: 14.5 and 13.5 become 14, 12.5
        // becomes 12 (350 / 12 = 29 in whole numbers).
        QTest::newRow("14.5 rounds to 14 for eating") << 14.5f << 25.0f << 60.0f / 14.5f;
        QTest::newRow("13.5 rounds to 14 for eating") << 13.5f << 25.0f << 60.0f / 13.5f;
        QTest::newRow("12.5 rounds to 12 for eating") << 12.5f << 29.0f << 4.8f;
        // A factor of 0 behaves as 1, giving 350 and 60.
        QTest::newRow("no usable factor counts as 1") << 0.0f << 350.0f << 60.0f;
    }
    void theEatingAndArmedPlacesFollowTheScreensTwipsPerPixel()
    {
        // Eating: 350 over the rounded factor in whole numbers; armed: 60 over the factor in floating point.
        QFETCH(float, twipsPerPixel);
        QFETCH(float, eatingX);
        QFETCH(float, armedX);
        SimFixture sim(twipsPerPixel);
        sim.pet.picBtn_Click(0);
        QCOMPARE(sim.petX(), eatingX);
        // The meal is cut short by hand so ArmPet starts from Walking.
        sim.state().mode = PetMode::Walking;
        sim.pet.ArmPet();
        QCOMPARE(sim.petX(), armedX);
    }

    void beatTakesFiveMoodWithAFloorOfOneForNegativeResults_data()
    {
        QTest::addColumn<float>("mood");
        QTest::addColumn<float>("moodAfter");
        // 5 - 5 is exactly 0 and stays 0; 3 - 5 = -2 is negative and becomes 1.
        QTest::newRow("5 leaves exactly 0") << 5.0f << 0.0f;
        QTest::newRow("3 gives -2, replaced by 1") << 3.0f << 1.0f;
        QTest::newRow("0 gives -5, replaced by 1") << 0.0f << 1.0f;
        QTest::newRow("5.5 leaves 0.5") << 5.5f << 0.5f;
        QTest::newRow("100 leaves 95") << 100.0f << 95.0f;
    }
    void beatTakesFiveMoodWithAFloorOfOneForNegativeResults()
    {
        // Unlike LoseMood, an exact 0 stays; only a negative result becomes 1. Health is untouched until the end step.
        QFETCH(float, mood);
        QFETCH(float, moodAfter);
        SimFixture sim;
        sim.state().mood = mood;
        sim.pet.picBtn_Click(1);
        QCOMPARE(sim.state().mood, moodAfter);
        QCOMPARE(sim.state().health, 100.0f);
    }

    // Each row pairs the pet's x with the glove's expected x, pet x minus 32: 22 gives -10, 40
    // gives 8.
    void beatShowsTheGloveAndBif32PxLeftOfThePet_data()
    {
        QTest::addColumn<float>("petX");
        QTest::addColumn<QString>("gloveX");
        QTest::newRow("at 22") << 22.0f << "-10";
        QTest::newRow("at 10, partly off the stage") << 10.0f << "-22";
        QTest::newRow("at 40") << 40.0f << "8";
    }
    void beatShowsTheGloveAndBif32PxLeftOfThePet()
    {
        // The glove may stand partly off the stage; BIF takes the glove's x.
        QFETCH(float, petX);
        QFETCH(QString, gloveX);
        SimFixture sim;
        sim.WalkingAt(petX, 1);
        sim.pet.picBtn_Click(1);
        // The glove and BIF are placed before either is shown, then Timer1 is restarted with
        // BEAT's 1500 ms.
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"PlayClick", "SetX Glove " + gloveX, "SetX Bif " + gloveX, "Show Glove", "Show Bif",
                              "StopTimer Timer1", "SetTimerPeriod Timer1 1500", "StartTimer Timer1"}));
        QCOMPARE(sim.state().mode, PetMode::Beaten);
        QCOMPARE(sim.state().beatCount, std::int16_t(1));
    }

    void theFifthBeatingArmsThePetInsteadOfShowingTheGlove_data()
    {
        QTest::addColumn<float>("twipsPerPixel");
        QTest::addColumn<QString>("armedX");
        QTest::newRow("15 twips per pixel") << 15.0f << "4";
        QTest::newRow("12 twips per pixel") << 12.0f << "5";
    }
    void theFifthBeatingArmsThePetInsteadOfShowingTheGlove()
    {
        // Arming clears the count, so the next beating is the first of a new five.
        QFETCH(float, twipsPerPixel);
        QFETCH(QString, armedX);
        SimFixture sim(twipsPerPixel);
        // Each click beats the walking pet and the tick ends the beating, so the next click finds
        // it Walking again.
        for (int beating = 1; beating <= 4; ++beating) {
            sim.pet.picBtn_Click(1);
            sim.pet.Timer1_Timer();
        }
        QCOMPARE(sim.state().beatCount, std::int16_t(4));
        const float moodBefore = sim.state().mood;
        sim.stage.TakeLog();
        sim.pet.picBtn_Click(1);
        // The fifth click moves the pet to the armed place (60 over the factor) and shows the gun,
        // without glove or BIF, and restarts Timer1 at 3000 ms.
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"PlayClick", "SetX Nibbet " + armedX, "SetNibbetPicture Gun", "StopTimer Timer1",
                              "SetTimerPeriod Timer1 3000", "StartTimer Timer1"}));
        QCOMPARE(sim.state().mode, PetMode::Armed);
        // Arming still takes the beating's 5 mood.
        QCOMPARE(sim.state().mood, moodBefore - 5.0f);
        QCOMPARE(sim.state().beatCount, std::int16_t(0));
        QCOMPARE(sim.state().direction, std::int16_t(-1));
        // The tick ends arming; the next BEAT is an ordinary beating counted as 1.
        sim.pet.Timer1_Timer();
        sim.pet.picBtn_Click(1);
        QCOMPARE(sim.state().mode, PetMode::Beaten);
        QCOMPARE(sim.state().beatCount, std::int16_t(1));
    }

    void beatingsAreCountedAcrossTime()
    {
        // Four beatings, a long pause and a fifth beating arm the pet: only arming and RESET clear the count.
        SimFixture sim;
        FakeClock clock(sim.stage, sim.pet);
        // Room for the 600-second pause: Timer2 runs through it, each of its ticks taking one
        // satiety as the last test shows, and the pet must still be Walking for the fifth click.
        sim.state().satiety = 10'000'000;
        sim.state().health = 1e9f;
        for (int beating = 0; beating < 4; ++beating) {
            sim.pet.picBtn_Click(1);
            // 1500 ms is one beating's length, so each beating has ended before the next click.
            clock.Advance(1500);
        }
        clock.Advance(600'000);
        QCOMPARE(sim.state().mode, PetMode::Walking);
        sim.pet.picBtn_Click(1);
        QCOMPARE(sim.state().mode, PetMode::Armed);
    }

    void cleanUpPoopRemovesEveryDroppingInEveryMode_data() { AddModes(); }
    // Two droppings in each of the six modes.
    void cleanUpPoopRemovesEveryDroppingInEveryMode()
    {
        // CLEAN UP POOP ignores the mode, Dead included.
        QFETCH(PetMode, mode);
        SimFixture sim;
        sim.pet.SpawnPoop();
        sim.pet.SpawnPoop();
        sim.state().mode = mode;
        sim.stage.TakeLog();
        sim.pet.picBtn_Click(2);
        // Droppings are removed by number from 1 upwards.
        QCOMPARE(AsList(sim.stage.TakeLog()), (QStringList{"PlayClick", "RemovePoop 1", "RemovePoop 2"}));
        QCOMPARE(sim.state().poopCount, std::int16_t(0));
        QCOMPARE(sim.state().mode, mode);
    }

    void quitUnloadsTheWindowInEveryModeWithoutAClick_data() { AddModes(); }
    void quitUnloadsTheWindowInEveryModeWithoutAClick()
    {
        // QUIT plays no sound and changes no field.
        QFETCH(PetMode, mode);
        SimFixture sim;
        sim.state().mode = mode;
        const sim::PetState before = sim.state();
        // Index 0 is QUIT.
        sim.pet.picBtnReset_Click(0);
        QCOMPARE(AsList(sim.stage.TakeLog()), QStringList{"UnloadWindow"});
        QVERIFY(sim.state() == before);
    }

    void resetRestartsThePetWithoutAClickFromAnyOtherIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("RESET, 1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("-1") << -1;
    }
    void resetRestartsThePetWithoutAClickFromAnyOtherIndex()
    {
        // Every index but 0 is RESET; it stops Timer1 before Timer2 and starts them in the same order.
        QFETCH(int, index);
        SimFixture sim;
        sim.pet.picBtnReset_Click(static_cast<std::int16_t>(index));
        // The stage is cleared, then the slim right-facing picture is shown, then the clocks
        // restart.
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"ClearStage", "SetNibbetPicture NibbetGfx1", "Show Nibbet"} + kRestart));
    }

    void resetWhileDeadClearsTheSceneAndTheDroppingsAndRunsBothClocks()
    {
        // The painted scene, the droppings and the stopped clocks all go.
        SimFixture sim;
        sim.pet.SpawnPoop();
        sim.state().direction = -1;
        sim.state().health = 0.1f;
        // A 1.0 loss against 0.1 health kills the pet, which paints the death scene and stops the
        // clocks.
        sim.pet.LoseHealth(1.0f);
        QCOMPARE(sim.state().mode, PetMode::Dead);
        // Proof that the death painted over the stage before RESET.
        QVERIFY(sim.stage.stageSurface.Pixel(30, 30) != kStageColour);
        sim.stage.TakeLog();
        sim.pet.picBtnReset_Click(1);
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"ClearStage", "RemovePoop 1", "SetNibbetPicture NibbetGfx1", "Show Nibbet"} + kRestart));
        // Every pixel of the stage is back to the stage colour after RESET.
        for (int y = 0; y < FakeStage::kStageHeight; ++y)
            for (int x = 0; x < FakeStage::kStageWidth; ++x)
                QCOMPARE(sim.stage.stageSurface.Pixel(x, y), kStageColour);
        QCOMPARE(sim.stage.PoopElementCount(), 1);
        QVERIFY(sim.stage.At(Control::Nibbet).visible);
        QCOMPARE(sim.state().mode, PetMode::Walking);
        QCOMPARE(sim.state().health, 100.0f);
        QCOMPARE(sim.state().poopCount, std::int16_t(0));
        // Death stopped both clocks; RESET leaves both running.
        QVERIFY(sim.stage.TimerOf(Clock::Timer1).running && sim.stage.TimerOf(Clock::Timer2).running);
    }

    void resetMakesAFatOrArmedPetTheSlimRightFacingPet_data()
    {
        QTest::addColumn<bool>("fat");
        QTest::addColumn<bool>("armed");
        QTest::newRow("fat") << true << false;
        QTest::newRow("armed") << false << true;
        QTest::newRow("fat and armed") << true << true;
    }
    void resetMakesAFatOrArmedPetTheSlimRightFacingPet()
    {
        // ResetPet calls MakeSlim after setting direction +1.
        QFETCH(bool, fat);
        QFETCH(bool, armed);
        SimFixture sim;
        if (fat)
            sim.pet.MakeFat();
        if (armed)
            sim.pet.ArmPet();
        sim.pet.picBtnReset_Click(1);
        // A fat or armed pet comes back with the slim right-facing picture, slim, with no beatings
        // counted and at 22.
        QCOMPARE(sim.stage.NibbetPicture(), sim::PictureHolder::NibbetGfx1);
        QCOMPARE(sim.state().isFat, Boolean16::False);
        QCOMPARE(sim.state().beatCount, std::int16_t(0));
        QCOMPARE(sim.petX(), 22.0f);
    }

    void resetLeavesAShowingPropShowing_data()
    {
        QTest::addColumn<int>("prop");
        QTest::newRow("candy") << int(Control::Candy);
        QTest::newRow("bubble") << int(Control::Bubble);
        QTest::newRow("glove") << int(Control::Glove);
        QTest::newRow("BIF") << int(Control::Bif);
    }
    // The prop is shown on the stage directly, without the state that would normally show it.
    void resetLeavesAShowingPropShowing()
    {
        // Only the prop's own end step or a death hides it again.
        QFETCH(int, prop);
        SimFixture sim;
        const auto control = static_cast<Control>(prop);
        sim.stage.Show(control);
        sim.stage.TakeLog();
        sim.pet.picBtnReset_Click(1);
        QVERIFY(sim.stage.At(control).visible);
        // No log entry from RESET starts with Hide.
        for (const std::string& entry : sim.stage.TakeLog())
            QVERIFY2(entry.rfind("Hide", 0) != 0, entry.c_str());
    }

    void aPropLeftShowingByResetGoesWithItsNextEndStep_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("prop");
        QTest::newRow("candy") << 0 << int(Control::Candy);
        QTest::newRow("glove") << 1 << int(Control::Glove);
    }
    void aPropLeftShowingByResetGoesWithItsNextEndStep()
    {
        // RESET hides nothing; the state started later ends and hides the prop.
        QFETCH(int, button);
        QFETCH(int, prop);
        SimFixture sim;
        // FEED or BEAT shows its prop; RESET in the middle leaves it up.
        sim.pet.picBtn_Click(static_cast<std::int16_t>(button));
        sim.pet.picBtnReset_Click(1);
        const auto control = static_cast<Control>(prop);
        QVERIFY(sim.stage.At(control).visible);
        // A second FEED or BEAT of the same kind starts a state whose end step hides the prop.
        sim.pet.picBtn_Click(static_cast<std::int16_t>(button));
        sim.pet.Timer1_Timer();
        QVERIFY(!sim.stage.At(control).visible);
    }

    void resetNeitherReseedsNorReloadsThePhrases()
    {
        // Only the window's load seeds the generator and fills the tables.
        SimFixture sim;
        // A changed phrase and a zeroed seed count show whether RESET touches either.
        sim.state().happyPhrases[0] = "CHANGED";
        sim.random.seedCount = 0;
        sim.pet.picBtnReset_Click(1);
        QCOMPARE(sim.state().happyPhrases[0], std::string("CHANGED"));
        QCOMPARE(sim.random.seedCount, 0);
    }

    void theFirstTicksAfterResetCome200msAnd1000msLater()
    {
        // RESET restarts both clocks with fresh periods.
        SimFixture sim;
        FakeClock clock(sim.stage, sim.pet);
        // At 950 ms Timer1 has ticked four times and Timer2 not yet, so both are mid-period when
        // RESET restarts them.
        clock.AdvanceTo(950);
        sim.pet.picBtnReset_Click(1);
        const int satiety = sim.state().satiety;
        clock.AdvanceTo(1149);
        // No walking tick until 200 ms after the RESET at 950.
        QCOMPARE(sim.petX(), 22.0f);
        clock.AdvanceTo(1150);
        // The first walking tick after RESET moves the pet from 22 to 25.
        QCOMPARE(sim.petX(), 25.0f);
        clock.AdvanceTo(1949);
        // Satiety does not fall until Timer2's first tick, 1000 ms after RESET.
        QCOMPARE(sim.state().satiety, satiety);
        clock.AdvanceTo(1950);
        QCOMPARE(sim.state().satiety, satiety - 1);
    }
};

QTEST_APPLESS_MAIN(CareActionsTest)
#include "tst_careactions.moc"

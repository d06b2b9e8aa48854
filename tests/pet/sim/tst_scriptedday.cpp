#include "tests/pet/sim/FakeClock.h"
#include "tests/pet/sim/SimFixture.h"

#include <QTest>

#include <bit>

using namespace simtest;
using sim::Boolean16;
using sim::PetMode;

namespace {
constexpr float kOneThird = std::bit_cast<float>(0x3EAAAAABu);
constexpr float kFightLoss = 1.6666666269302368f;
enum Button : std::int16_t { Feed = 0, Beat = 1, CleanUp = 2 };
} // namespace

// One long run of the pet on the fake clock: clicks at set times, draws scripted where a talk or a
// dropping is wanted (every other draw loses), and the trace checked at chosen moments.
class ScriptedDayTest : public QObject {
    Q_OBJECT

private:
    SimFixture sim;
    FakeClock clock{sim.stage, sim.pet};

    // Runs the clock in behaviour-tick steps, checking after each that the stage agrees with the state.
    void RunUntil(std::int64_t ms)
    {
        while (clock.Now() < ms) {
            clock.AdvanceTo(std::min<std::int64_t>(ms, clock.Now() + 200));
            ExpectStageMatchesState();
        }
    }

    void ExpectStageMatchesState()
    {
        const sim::PetState& state = sim.state();
        const bool dead = state.mode == PetMode::Dead;
        QCOMPARE(sim.stage.At(Control::Bubble).visible, state.mode == PetMode::Talking);
        QCOMPARE(sim.stage.At(Control::Candy).visible, state.mode == PetMode::Eating);
        QCOMPARE(sim.stage.At(Control::Glove).visible, state.mode == PetMode::Beaten);
        QCOMPARE(sim.stage.At(Control::Nibbet).visible, !dead);
        QCOMPARE(int(state.poopCount), sim.stage.PoopElementCount() - 1);
        QCOMPARE(sim.stage.TimerOf(Clock::Timer1).running, !dead);
        QCOMPARE(sim.stage.TimerOf(Clock::Timer2).running, !dead);
        QVERIFY(state.mood >= 0.0f);
        QVERIFY(state.health <= 100.0f);
        if (!dead && state.mode != PetMode::Armed)
            QCOMPARE(sim.stage.NibbetWidth(), IsFat() ? 50.0f : 36.0f);
    }

    bool IsFat() { return sim.state().isFat == Boolean16::True; }

    void Click(Button button)
    {
        sim.stage.TakeLog();
        sim.pet.picBtn_Click(button);
    }

private slots:
    void aDayWithTheNibbet()
    {
        // Morning: a talk on the first leftward pass.
        RunUntil(1399);
        QCOMPARE(sim.petX(), 34.0f);
        QCOMPARE(int(sim.state().direction), -1);
        sim.random.Script({0.1f, 0.9f, 0.6f});
        sim.stage.TakeLog();
        RunUntil(1400);
        QCOMPARE(sim.state().mode, PetMode::Talking);
        QCOMPARE(sim.stage.speakText, std::string("TEE HEE"));
        QCOMPARE(sim.stage.TakeLog().back(), std::string("SetTimerPeriod Timer1 2000"));
        RunUntil(3400);
        QCOMPARE(sim.state().mode, PetMode::Walking);
        RunUntil(3600);
        QCOMPARE(sim.petX(), 28.0f);

        // Three meals; the end of the third lays a dropping.
        for (std::int64_t at : {5000, 10000, 15000}) {
            RunUntil(at);
            Click(Feed);
            QCOMPARE(sim.state().mode, PetMode::Eating);
            QCOMPARE(sim.petX(), 23.0f);
        }
        QCOMPARE(sim.state().satiety, 1035); // 150 - 15 + 900
        QCOMPARE(sim.state().mood, 110.0f);  // the first two meals gave a bonus, the third did not
        RunUntil(16999);
        sim.random.Script({0.5f, 0.5f});
        sim.stage.TakeLog();
        RunUntil(17000);
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"Hide Candy", "SetTimerPeriod Timer1 200", "CreatePoop 1", "SetPoopY 1 25",
                              "SetPoopX 1 26", "SendPoopToBack 1", "ShowPoop 1"}));
        QCOMPARE(sim.state().mood, 109.0f); // the needs tick at 17 s already smells it

        // Two more meals: fat after the fourth, overeating after the fifth.
        RunUntil(20000);
        Click(Feed);
        RunUntil(22000);
        QVERIFY(IsFat());
        QCOMPARE(sim.stage.NibbetPicture(), sim::PictureHolder::NibbetFat0);
        QCOMPARE(sim.state().satiety, 1328);
        RunUntil(25000);
        Click(Feed);
        QCOMPARE(sim.state().satiety, 1625);
        QCOMPARE(sim.state().mood, 101.0f); // eight seconds of the dropping
        RunUntil(26000);
        QCOMPARE(sim.state().health, 100.0f - kOneThird);

        RunUntil(30000);
        QCOMPARE(sim.state().mood, 91.0f); // five seconds of dropping and overeating
        Click(CleanUp);
        QCOMPARE(AsList(sim.stage.TakeLog()), (QStringList{"PlayClick", "RemovePoop 1"}));
        QCOMPARE(sim.state().poopCount, std::int16_t(0));

        // Afternoon: five beatings two seconds apart; the fifth arms the pet.
        for (std::int64_t at : {60000, 62000, 64000, 66000}) {
            RunUntil(at);
            Click(Beat);
            QCOMPARE(sim.state().mode, PetMode::Beaten);
        }
        RunUntil(68000);
        Click(Beat);
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"PlayClick", "SetX Nibbet 4", "SetNibbetPicture Gun", "StopTimer Timer1",
                              "SetTimerPeriod Timer1 3000", "StartTimer Timer1"}));
        RunUntil(70999);
        QCOMPARE(sim.state().mode, PetMode::Armed);
        sim.stage.TakeLog();
        RunUntil(71000);
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"SetNibbetPicture NibbetFat0", "SetX Nibbet 14", "SetTimerPeriod Timer1 200"}));
        QCOMPARE(sim.state().beatCount, std::int16_t(0));

        // Overeating ends when satiety is back at 1500 (150 s); the pet slims below 1200 (451 s).
        RunUntil(150000);
        QCOMPARE(sim.state().satiety, 1500);
        const float healthAt150s = sim.state().health;
        QVERIFY(qAbs(healthAt150s - (100.0f - 124 * kOneThird - 5 * kFightLoss)) < 0.01f);
        RunUntil(450999);
        QVERIFY(IsFat());
        QCOMPARE(sim.state().health, healthAt150s);
        QCOMPARE(sim.state().mood, 1.0f); // three hundred seconds of overeating and beatings used it all up
        RunUntil(451000);
        QVERIFY(!IsFat());
        QCOMPARE(sim.state().satiety, 1199);

        // Evening: beaten to death, one click on BEAT every two seconds.
        std::int64_t at = 460000;
        while (sim.state().mode != PetMode::Dead) {
            RunUntil(at);
            Click(Beat);
            at += 2000;
            RunUntil(at - 1);
        }
        // Every sixth click finds the pet still armed and only clicks, so the 31st loss is the end of
        // the beating started at 532 s.
        QCOMPARE(at, std::int64_t(534000));
        QVERIFY(qAbs(sim.state().health - (healthAt150s - 31 * kFightLoss)) < 0.001f);
        const int middle = static_cast<int>(sim.petX()) + static_cast<int>(sim.stage.NibbetWidth()) / 2;
        QVERIFY(middle >= 0 && middle < FakeStage::kStageWidth);
        QCOMPARE(sim.stage.stageSurface.Pixel(middle, 40), PictureFill(sim.stage.NibbetPicture()));
        const int satietyAtDeath = sim.state().satiety;
        RunUntil(540000);
        QCOMPARE(sim.state().satiety, satietyAtDeath);

        // RESET brings it back.
        sim.pet.picBtnReset_Click(1);
        QCOMPARE(sim.state().mode, PetMode::Walking);
        RunUntil(540200);
        QCOMPARE(sim.petX(), 25.0f);
        RunUntil(541000);
        QCOMPARE(sim.state().satiety, 149);
    }
};

QTEST_APPLESS_MAIN(ScriptedDayTest)
#include "tst_scriptedday.moc"

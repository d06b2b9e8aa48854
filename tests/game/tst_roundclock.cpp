#include "tests/game/fakes/GameRig.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Countdown(int from)
{
    std::vector<std::string> texts;
    for (int value = from; value >= 0; --value) {
        texts.push_back(std::to_string(value));
    }
    return texts;
}

} // namespace

class TestRoundClock : public QObject {
    Q_OBJECT

private:
    static constexpr double justBefore = 1.0 / 64;

    // "20" is on show until the first wait is over, then "19".
    static void CheckFirstWait(GameRig& rig, double firstWait)
    {
        rig.clock.Advance(firstWait - justBefore);
        QCOMPARE(rig.Time(), std::string("20"));
        rig.clock.Advance(justBefore);
        QCOMPARE(rig.Time(), std::string("19"));
    }

private slots:
    void aRoundShowsEachValueForOneWaitAndEndsAtZero()
    {
        // Twenty waits: 20 shows for the first, each lower value for one second, then "0".
        GameRig rig; // 36000.25: the first wait ends at 36001, 0.75 s later
        rig.StartRound(4);
        QCOMPARE(rig.Time(), std::string("20"));
        rig.clock.Advance(0.5);
        QCOMPARE(rig.Time(), std::string("20"));
        rig.clock.Advance(0.25);
        for (int value = 19; value >= 1; --value) {
            QCOMPARE(rig.Time(), std::to_string(value));
            rig.clock.Advance(0.5);
            QCOMPARE(rig.Time(), std::to_string(value));
            rig.clock.Advance(0.5);
        }
        QCOMPARE(rig.Time(), std::string("0"));
        QVERIFY(rig.board.VisibleTargets().empty());
        QCOMPARE(rig.board.startGame, Availability::Enabled);
        QVERIFY(!rig.clock.HasPendingCall());
        const std::vector<std::string> expected = [] {
            auto texts = Countdown(20);
            texts.insert(texts.begin(), "0"); // start-up
            return texts;
        }();
        QCOMPARE(rig.board.TextsShown(GameLabel::Label1), expected);
    }

    void theFirstWaitEndsAtTheNextWholeSecondAfterTheRoundedStart_data()
    {
        QTest::addColumn<double>("startTimeOfDay");
        QTest::addColumn<double>("firstWait");
        QTest::newRow("on a whole second") << 36000.0 << 1.0;
        QTest::newRow("a quarter past") << 36000.25 << 0.75;
        QTest::newRow("half past an even second rounds down") << 36000.5 << 0.5;
        QTest::newRow("half past an odd second rounds up") << 36001.5 << 1.5;
        QTest::newRow("three quarters past") << 36000.75 << 1.25;
    }

    void theFirstWaitEndsAtTheNextWholeSecondAfterTheRoundedStart()
    {
        // The wait's start is the time of day rounded, halves to even: it lasts 0.5 to 1.5 s.
        QFETCH(double, startTimeOfDay);
        QFETCH(double, firstWait);
        GameRig rig(startTimeOfDay);
        rig.StartRound();
        CheckFirstWait(rig, firstWait);
        rig.clock.Advance(1.0 - justBefore);
        QCOMPARE(rig.Time(), std::string("19"));
        rig.clock.Advance(justBefore);
        QCOMPARE(rig.Time(), std::string("18"));
    }

    void theRoundFlagStaysYesAfterTheClockEndsTheRound()
    {
        // Only End Game clears the flag.
        GameRig rig;
        QCOMPARE(rig.form.Label5.Text(), std::string("Label5"));
        rig.StartRound();
        QCOMPARE(rig.form.Label5.Text(), std::string("yes"));
        rig.clock.Advance(25);
        QCOMPARE(rig.Time(), std::string("0"));
        QCOMPARE(rig.form.Label5.Text(), std::string("yes"));
    }

    void endGameDuringTheWaitOfSevenStopsTheRoundForGood()
    {
        // TIME LEFT shows "0" at once and no later step writes it again.
        GameRig rig;
        rig.StartRound(7);
        rig.clock.Advance(0.75 + 12);
        QCOMPARE(rig.Time(), std::string("7"));
        rig.clock.Advance(0.5);
        rig.form.Command2_Click();
        QCOMPARE(rig.Time(), std::string("0"));
        QVERIFY(rig.board.VisibleTargets().empty());
        QCOMPARE(rig.board.startGame, Availability::Enabled);
        QCOMPARE(rig.form.Label5.Text(), std::string(""));
        QCOMPARE(rig.Score(), std::string("0"));
        const auto shownAtEnd = rig.board.TextsShown(GameLabel::Label1);
        QVERIFY(!rig.clock.HasPendingCall());
        rig.clock.Advance(60);
        QCOMPARE(rig.board.TextsShown(GameLabel::Label1), shownAtEnd);
    }

    void startGameInTheSameSecondAsEndGameCountsAFullNewRound()
    {
        // The new round counts from 20 down as usual and ends normally.
        GameRig rig;
        rig.StartRound();
        rig.clock.Advance(0.75 + 7);
        QCOMPARE(rig.Time(), std::string("12"));
        rig.clock.Advance(0.25);
        rig.form.Command2_Click();
        rig.clock.Advance(0.125);
        const auto shownBefore = rig.board.TextsShown(GameLabel::Label1).size();
        rig.StartRound(); // at x.375: its first wait ends 0.625 s later
        rig.clock.Advance(0.5);
        QCOMPARE(rig.Time(), std::string("20"));
        rig.clock.Advance(0.125);
        QCOMPARE(rig.Time(), std::string("19"));
        rig.clock.Advance(18.5);
        QCOMPARE(rig.Time(), std::string("1"));
        rig.clock.Advance(60);
        const auto shown = rig.board.TextsShown(GameLabel::Label1);
        const std::vector<std::string> afterRestart(shown.begin() + static_cast<long>(shownBefore), shown.end());
        QCOMPARE(afterRestart, Countdown(20));
        QCOMPARE(rig.board.startGame, Availability::Enabled);
    }

    void endGameWhileIdleStartsNoWait()
    {
        // TIME LEFT stays "0", no step waits and Start Game stays enabled.
        GameRig rig;
        rig.form.Command2_Click();
        QCOMPARE(rig.Time(), std::string("0"));
        QVERIFY(!rig.clock.HasPendingCall());
        QCOMPARE(rig.board.startGame, Availability::Enabled);
        QCOMPARE(rig.board.TextsShown(GameLabel::Label1), std::vector<std::string>{"0"});
    }

    void tenThousandRestartsInsideAWaitLeaveTheNestingFlat()
    {
        // End Game + Start Game over and over must not stack rounds inside one another.
        GameRig rig;
        rig.StartRound();
        rig.clock.Advance(0.75 + 3.5);
        rig.form.Command2_Click();
        rig.StartRound();
        const int deepestAfterOne = rig.form.HandlerNesting().Deepest();
        for (int repetition = 0; repetition < 10000; ++repetition) {
            rig.form.Command2_Click();
            rig.StartRound(1 + repetition % 16);
            QCOMPARE(rig.form.HandlerNesting().Depth(), 0);
        }
        QCOMPARE(rig.form.HandlerNesting().Deepest(), deepestAfterOne);
        QVERIFY(deepestAfterOne <= 2);
        QVERIFY(rig.module1.IsWaiting());
        rig.clock.Advance(21);
        QCOMPARE(rig.Time(), std::string("0"));
        QVERIFY(!rig.module1.IsWaiting());
    }

    void aWaitSpanningMidnightEndsAfterItsDelay_data()
    {
        QTest::addColumn<double>("startTimeOfDay");
        QTest::addColumn<double>("firstWait");
        QTest::newRow("ends exactly at midnight") << 86399.25 << 0.75;
        QTest::newRow("starts rounded up to midnight") << 86399.75 << 1.25;
        QTest::newRow("half a second before midnight") << 86399.5 << 1.5;
        QTest::newRow("round spans midnight") << 86390.25 << 0.75;
    }

    void aWaitSpanningMidnightEndsAfterItsDelay()
    {
        // The time of day falls back to 0 at midnight; the clock keeps counting all the same.
        QFETCH(double, startTimeOfDay);
        QFETCH(double, firstWait);
        GameRig rig(startTimeOfDay);
        rig.StartRound();
        CheckFirstWait(rig, firstWait);
        rig.clock.Advance(19);
        QCOMPARE(rig.Time(), std::string("0"));
    }

    void aWaitStillEndsWhenTheTimeOfDayIsSetBack()
    {
        // A clock change during a wait must not freeze the round for an hour.
        GameRig rig;
        rig.StartRound();
        rig.clock.Advance(0.25);
        rig.clock.SetBack(3600);
        rig.clock.Advance(0.5);
        QCOMPARE(rig.Time(), std::string("19"));
        rig.clock.Advance(1);
        QCOMPARE(rig.Time(), std::string("18"));
    }

    void aTimeThatIsNoNumberEndsTheStepQuietly()
    {
        // The step stops where it cannot read the number; End Game still returns to idle.
        GameRig rig;
        rig.form.Label1.SetText("abc");
        QCOMPARE(rig.form.Label5.Text(), std::string("yes"));
        rig.clock.Advance(2);
        QCOMPARE(rig.Time(), std::string("abc"));
        QVERIFY(!rig.clock.HasPendingCall());
        rig.form.Command2_Click();
        QCOMPARE(rig.Time(), std::string("0"));
        QCOMPARE(rig.board.startGame, Availability::Enabled);
    }

    void anEmptyTimeRunsNoStep()
    {
        // An empty TIME LEFT neither sets the round flag nor waits.
        GameRig rig;
        rig.form.Label1.SetText("");
        QCOMPARE(rig.form.Label5.Text(), std::string("Label5"));
        QVERIFY(!rig.clock.HasPendingCall());
    }

    void closingTheWindowDropsThePendingStep()
    {
        // Nothing of a running round may reach a closed window.
        GameRig rig;
        rig.StartRound();
        rig.clock.Advance(3);
        const auto shown = rig.board.TextsShown(GameLabel::Label1);
        rig.form.Form_Unload();
        QVERIFY(!rig.clock.HasPendingCall());
        rig.clock.Advance(30);
        QCOMPARE(rig.board.TextsShown(GameLabel::Label1), shown);
    }
};

QTEST_APPLESS_MAIN(TestRoundClock)
#include "tst_roundclock.moc"

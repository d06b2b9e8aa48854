#include "tests/game/fakes/GameRig.h"

#include <QTest>

#include <string>
#include <vector>

class TestBoardRules : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsZeroTimeZeroScoreAndNoTarget()
    {
        // The layout's "20" and "200" are replaced before anything shows.
        GameRig rig;
        QCOMPARE(rig.board.TextsShown(GameLabel::Label1), std::vector<std::string>{"0"});
        QCOMPARE(rig.board.TextsShown(GameLabel::Label4), std::vector<std::string>{"0"});
        QCOMPARE(rig.form.Label6.Text(), std::string("0"));
        QCOMPARE(rig.form.Label5.Text(), std::string("Label5"));
        QVERIFY(rig.board.VisibleTargets().empty());
        QCOMPARE(rig.board.startGame, Availability::Enabled);
        QVERIFY(!rig.clock.HasPendingCall());
    }

    void startGameShowsOneDrawnTargetAndDisablesItself()
    {
        // Score "0", exactly the drawn target, TIME LEFT "20", Start Game disabled.
        GameRig rig;
        rig.form.Label4.SetText("120");
        rig.StartRound(11);
        QCOMPARE(rig.Score(), std::string("0"));
        QCOMPARE(rig.board.VisibleTargets(), std::vector<int>{11});
        QCOMPARE(rig.Time(), std::string("20"));
        QCOMPARE(rig.board.startGame, Availability::Disabled);
        QCOMPARE(rig.form.StartGameAvailability(), Availability::Disabled);
    }

    void aHitScoresItsPointsAndMovesTheTarget_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<std::string>("score");
        const std::vector<std::string> points{"5", "2", "3", "10", "100", "100", "200", "10",
                                              "1", "75", "75", "25", "10", "25", "75", "50"};
        for (int target = 1; target <= targetCount; ++target) {
            const std::string name = "Image" + std::to_string(target);
            QTest::newRow(name.c_str()) << target << points.at(static_cast<std::size_t>(target - 1));
        }
    }

    void aHitScoresItsPointsAndMovesTheTarget()
    {
        // During a wait a hit changes the score at once, hides the target and shows the drawn one.
        QFETCH(int, target);
        QFETCH(std::string, score);
        GameRig rig;
        rig.StartRound(target);
        rig.clock.Advance(0.5);
        const int next = target % targetCount + 1;
        rig.Hit(target, next);
        QCOMPARE(rig.Score(), score);
        QCOMPARE(rig.board.VisibleTargets(), std::vector<int>{next});
    }

    void aHitDoesNotDisturbTheWait()
    {
        // The wait goes on to its end: the next step comes at the same whole second.
        GameRig rig;
        rig.StartRound(3);
        rig.clock.Advance(0.5);
        rig.Hit(3, 3);
        rig.clock.Advance(0.125);
        QCOMPARE(rig.Time(), std::string("20"));
        rig.clock.Advance(0.125);
        QCOMPARE(rig.Time(), std::string("19"));
    }

    void aTargetDrawnAgainStaysAndCanBeHitAgain()
    {
        // The pick may name the target just hit; it comes back in the same place at once.
        GameRig rig;
        rig.StartRound(6);
        rig.Hit(6, 6);
        QCOMPARE(rig.board.VisibleTargets(), std::vector<int>{6});
        rig.Hit(6, 2);
        QCOMPARE(rig.Score(), std::string("200"));
        QCOMPARE(rig.board.VisibleTargets(), std::vector<int>{2});
    }

    void aHitScoresOnlyWhileTheRoundFlagReadsYes()
    {
        // Without the flag the target still moves, but the score stays.
        GameRig rig;
        rig.StartRound(5);
        rig.form.Label5.SetText("Yes");
        rig.Hit(5, 8);
        QCOMPARE(rig.Score(), std::string("0"));
        QCOMPARE(rig.board.VisibleTargets(), std::vector<int>{8});
    }

    void aClickOnAHiddenTargetChangesNothing()
    {
        // Only a visible target can be hit.
        GameRig rig;
        rig.StartRound(5);
        rig.Hit(9, 12);
        QCOMPARE(rig.Score(), std::string("0"));
        QCOMPARE(rig.board.VisibleTargets(), std::vector<int>{5});
    }

    void endGameWhileIdleOnlyResetsTheScore()
    {
        // After a round the score stays on show until End Game or Start Game sets it to "0".
        GameRig rig;
        rig.StartRound(10);
        rig.Hit(10, 1);
        rig.clock.Advance(25);
        QCOMPARE(rig.Score(), std::string("75"));
        rig.form.Command2_Click();
        QCOMPARE(rig.Score(), std::string("0"));
        QCOMPARE(rig.Time(), std::string("0"));
        QVERIFY(rig.board.VisibleTargets().empty());
        QCOMPARE(rig.board.startGame, Availability::Enabled);
    }
};

QTEST_APPLESS_MAIN(TestBoardRules)
#include "tst_boardrules.moc"

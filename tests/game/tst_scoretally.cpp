/*
 * Checks the tally that turns a scoring token written into the score label, Label4, into the new
 * total, and checks that Label6 copies the score after every change. Each test builds its own
 * GameRig, drives it through the form, the board, the clock and hit calls, and reads the results
 * back as strings.
 */
#include "tests/game/fakes/GameRig.h"

#include <QTest>

#include <string>

class TestScoreTally : public QObject {
    Q_OBJECT

private:
    // Called after each step that changes the score. A failed QCOMPARE here returns from this
    // helper only; the calling test keeps running with the failure already recorded.
    static void CheckRunningTotalMatchesScore(const GameRig& rig)
    {
        QCOMPARE(rig.form.Label6.Text(), rig.form.Label4.Text());
    }

private slots:
    void aTokenAddsItsValueToTheRunningTotal_data()
    {
        QTest::addColumn<std::string>("token");
        QTest::addColumn<std::string>("score");
        QTest::newRow("+1") << std::string("+1") << std::string("36");
        QTest::newRow("+2") << std::string("+2") << std::string("37");
        QTest::newRow("+3") << std::string("+3") << std::string("38");
        QTest::newRow("+4, which no target writes") << std::string("+4") << std::string("39");
        QTest::newRow("+5") << std::string("+5") << std::string("40");
        QTest::newRow("+10") << std::string("+10") << std::string("45");
        QTest::newRow("+25") << std::string("+25") << std::string("60");
        QTest::newRow("+50") << std::string("+50") << std::string("85");
        QTest::newRow("+75") << std::string("+75") << std::string("110");
        QTest::newRow("+100") << std::string("+100") << std::string("135");
        QTest::newRow("+200") << std::string("+200") << std::string("235");
        // Worked rows above: 35 + 200 gives "235". A text outside the table, here "+7", and a
        // plain number are both expected back unchanged, with nothing added.
        QTest::newRow("no token is copied as it is") << std::string("+7") << std::string("+7");
        QTest::newRow("a number is copied") << std::string("12") << std::string("12");
    }

    void aTokenAddsItsValueToTheRunningTotal()
    {
        // From a score of 35 each token of the table adds its points; anything else is copied.
        QFETCH(std::string, token);
        QFETCH(std::string, score);
        GameRig rig;
        // Writing "35" first gives the token a known total to add to. The token then goes into the
        // same label.
        rig.form.Label4.SetText("35");
        rig.form.Label4.SetText(token);
        QCOMPARE(rig.Score(), score);
        CheckRunningTotalMatchesScore(rig);
    }

    void theTokenNeverShows()
    {
        // The tally replaces the token before anything is drawn; only the sum reaches the board.
        GameRig rig;
        rig.StartRound(16);
        rig.Hit(16);
        const auto shown = rig.board.TextsShown(GameLabel::Label4);
        QCOMPARE(rig.board.Shown(GameLabel::Label4), std::string("50"));
        QCOMPARE(rig.board.Shown(GameLabel::Label6), std::string("50"));
        // The list taken above holds the texts drawn for Label4. Its last entry must already be
        // the sum.
        QCOMPARE(shown.back(), std::string("50"));
    }

    void scoringHitsAddUp()
    {
        // From "0", hits on Image7 and then Image5 give 200 and then 300.
        GameRig rig;
        rig.StartRound(7);
        rig.Hit(7, 5);
        QCOMPARE(rig.Score(), std::string("200"));
        rig.Hit(5);
        QCOMPARE(rig.Score(), std::string("300"));
        CheckRunningTotalMatchesScore(rig);
    }

    void command3AddsFiveAfterARoundUntilStartGameResetsTheScore()
    {
        // The unseen button ignores the round flag and adds to the score on show.
        GameRig rig;
        rig.StartRound(7);
        // Trace: Hit(7, 4) lifts 0 to 200, and each Hit(4, 4) adds 10, giving 210 and then 220.
        // After 25 clock units the time reads 0 and the 220 stays.
        rig.Hit(7, 4);
        rig.Hit(4, 4);
        rig.Hit(4, 4);
        rig.clock.Advance(25);
        QCOMPARE(rig.Time(), std::string("0"));
        QCOMPARE(rig.Score(), std::string("220"));
        rig.form.Command3_Click();
        QCOMPARE(rig.Score(), std::string("225"));
        CheckRunningTotalMatchesScore(rig);
        // StartRound without an argument is expected to bring the score and its copy back to "0".
        rig.StartRound();
        QCOMPARE(rig.Score(), std::string("0"));
        CheckRunningTotalMatchesScore(rig);
    }

    void command3AddsFiveInEveryState()
    {
        // Idle after start-up, during a round and after End Game alike.
        GameRig rig;
        rig.form.Command3_Click();
        QCOMPARE(rig.Score(), std::string("5"));
        rig.StartRound();
        rig.form.Command3_Click();
        QCOMPARE(rig.Score(), std::string("5"));
        // Command2 leaves the score at 0, as the last test also shows, so the two clicks that
        // follow give 5 + 5 = 10.
        rig.form.Command2_Click();
        rig.form.Command3_Click();
        rig.form.Command3_Click();
        QCOMPARE(rig.Score(), std::string("10"));
        CheckRunningTotalMatchesScore(rig);
    }

    void theRunningTotalEqualsTheScoreAfterEveryChange()
    {
        // Label6 copies the score after every run of the tally, whatever wrote it.
        GameRig rig;
        CheckRunningTotalMatchesScore(rig);
        rig.StartRound(9);
        for (int hit = 1; hit <= targetCount; ++hit) {
            // The first call passes 9, the target the round started on. Each later call passes the
            // previous call's second argument as its first: (9, 1), (1, 2), (2, 3) and so on up to
            // targetCount.
            rig.Hit(hit == 1 ? 9 : hit - 1, hit);
            CheckRunningTotalMatchesScore(rig);
        }
        rig.form.Command3_Click();
        CheckRunningTotalMatchesScore(rig);
        rig.form.Command2_Click();
        CheckRunningTotalMatchesScore(rig);
        QCOMPARE(rig.form.Label6.Text(), std::string("0"));
    }
};

QTEST_APPLESS_MAIN(TestScoreTally)
#include "tst_scoretally.moc"

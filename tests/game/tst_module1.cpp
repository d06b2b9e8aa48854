/*
 * Checks the game's rule layer without a window: Module1's number picking, elapsed-time arithmetic
 * and single pending wait, the seeded random source, Label's change handling and LabelNumber's
 * text conversion. Module1 is built over a FakeClock and a ScriptedRandomSource, so each test
 * fixes the time of day and every draw, and can read back the seeds Module1 passed on.
 * QTEST_APPLESS_MAIN runs all of them without a QApplication.
 */
#include "tests/game/fakes/FakeClock.h"
#include "game/rules/Label.h"
#include "game/rules/LabelNumber.h"
#include "game/rules/Module1.h"
#include "tests/game/fakes/ScriptedRandomSource.h"
#include "game/rules/SeededRandomSource.h"

#include <QTest>

#include <cmath>
#include <string>
#include <vector>

class TestModule1 : public QObject {
    Q_OBJECT

private slots:
    void randomUpToMapsADrawToAWholeNumberFromOneToN_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<double>("pick");
        // Traced through floor(16 r + 1): 0 gives 1, 0.0625 gives floor(2) = 2, and 0.5 gives 9. A
        // draw of exactly 1 would give 17 by the formula, and that row requires the pick to stay
        // at 16.
        QTest::newRow("zero") << 0.0f << 1.0;
        // nextafter gives the largest float below a sixteenth, the last draw that must still pick
        // 1.
        QTest::newRow("just below a sixteenth") << std::nextafter(0.0625f, 0.0f) << 1.0;
        QTest::newRow("a sixteenth") << 0.0625f << 2.0;
        QTest::newRow("a half") << 0.5f << 9.0;
        QTest::newRow("just below one") << std::nextafter(1.0f, 0.0f) << 16.0;
        QTest::newRow("one, from a faulty source") << 1.0f << 16.0;
    }

    void randomUpToMapsADrawToAWholeNumberFromOneToN()
    {
        // floor(16 r + 1), never outside 1..16.
        QFETCH(float, draw);
        QFETCH(double, pick);
        FakeClock clock(100.25);
        ScriptedRandomSource random;
        Module1 module1(clock, random);
        random.Script({draw});
        QCOMPARE(module1.RandomUpTo(16), pick);
    }

    void randomUpToReseedsFromTheTimeOfDayOnEveryCall()
    {
        // Each pick starts from a seed taken from the clock at that moment.
        FakeClock clock(100.25);
        ScriptedRandomSource random;
        Module1 module1(clock, random);
        module1.RandomUpTo(16);
        clock.Advance(0.5);
        module1.RandomUpTo(16);
        // reseeds records every seed in order. The second seed is 100.75 because the clock is read
        // again at each call, after the 0.5 s advance.
        QCOMPARE(random.reseeds, (std::vector<double>{100.25, 100.75}));
    }

    void theSeededSourceDrawsBelowOneAndRepeatsForTheSameSeed()
    {
        // Draws lie in [0, 1); one seed gives one sequence.
        SeededRandomSource random;
        // Every seventh second across a whole day of 86400 seconds is tried as a seed, each offset
        // by half a second.
        for (int second = 0; second < 86400; second += 7) {
            random.Reseed(second + 0.5);
            const float draw = random.Draw();
            QVERIFY(draw >= 0.0f);
            QVERIFY(draw < 1.0f);
        }
        random.Reseed(1234.5);
        const float first = random.Draw();
        random.Reseed(1234.5);
        QCOMPARE(random.Draw(), first);
    }

    void elapsedTimeIsMeasuredAcrossMidnight_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("now");
        QTest::addColumn<double>("elapsed");
        QTest::newRow("within a day") << 100.0 << 100.75 << 0.75;
        // These rows require no wrap when now is earlier than a start within the same day: 100.75
        // against 101 gives -0.25, not almost a day.
        QTest::newRow("before a start rounded up") << 101.0 << 100.75 << -0.25;
        QTest::newRow("past midnight") << 86399.0 << 0.5 << 1.5;
        // A start of 86400 counts as midnight itself, so 0.25 s into the new day is 0.25 elapsed.
        // Yet 86399.75 against that same start still gives -0.25.
        QTest::newRow("start rounded up to midnight") << 86400.0 << 0.25 << 0.25;
        QTest::newRow("before a start rounded up to midnight") << 86400.0 << 86399.75 << -0.25;
    }

    void elapsedTimeIsMeasuredAcrossMidnight()
    {
        // The time of day falls back to 0 at midnight.
        QFETCH(double, start);
        QFETCH(double, now);
        QFETCH(double, elapsed);
        QCOMPARE(Module1::ElapsedSince(start, now), elapsed);
    }

    void aNewWaitReplacesThePendingOne()
    {
        // One wait at a time: the replaced continuation never runs.
        FakeClock clock(100.0);
        ScriptedRandomSource random;
        Module1 module1(clock, random);
        std::vector<int> ran;
        module1.WaitSeconds(1, [&] { ran.push_back(1); });
        module1.WaitSeconds(1, [&] { ran.push_back(2); });
        clock.Advance(5);
        // Only the second continuation ran, and it ran once. After it fires, no wait remains.
        QCOMPARE(ran, std::vector<int>{2});
        QVERIFY(!module1.IsWaiting());
    }

    void aModuleThatIsGoneLeavesNoCallOnTheClock()
    {
        // The clock outlives the window that owns the module; a pending wait must go with it.
        FakeClock clock(100.0);
        ScriptedRandomSource random;
        bool ran = false;
        {
            // Destroying module1 at the end of this block must remove its call from the clock, as
            // the check below confirms before the clock is advanced.
            Module1 module1(clock, random);
            module1.WaitSeconds(1, [&] { ran = true; });
        }
        QVERIFY(!clock.HasPendingCall());
        clock.Advance(5);
        QVERIFY(!ran);
    }

    void settingALabelRunsItsChangeHandlerNestedOnlyForANewText()
    {
        // The new text is shown and readable inside the handler, which runs before SetText returns.
        NestingGauge gauge;
        // The gauge tracks how deep change handlers are nested while they run. The label starts as
        // "20", so the first SetText("0") is a change.
        Label label("20", gauge);
        std::vector<std::string> events;
        label.SetDisplay([&](const std::string& text) { events.push_back("show " + text); });
        label.SetChangeHandler([&] {
            events.push_back("change " + label.Text() + " depth " + std::to_string(gauge.Depth()));
        });
        label.SetText("0");
        // Setting the same text again neither shows it nor runs the handler, so the events hold
        // one show and one change.
        label.SetText("0");
        events.push_back("after");
        QCOMPARE(events, (std::vector<std::string>{"show 0", "change 0 depth 1", "after"}));
        QCOMPARE(gauge.Deepest(), 1);
    }

    void labelNumbersAreReadAsDecimalAndWrittenAsPlainDigits_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<std::string>("writtenBack");
        QTest::newRow("nineteen") << std::string("19") << true << std::string("19");
        QTest::newRow("zero") << std::string("0") << true << std::string("0");
        // A nine-digit score must survive the round trip from text to number and back unchanged.
        QTest::newRow("large score") << std::string("123456789") << true << std::string("123456789");
        QTest::newRow("empty") << std::string("") << false << std::string();
        QTest::newRow("a word") << std::string("yes") << false << std::string();
        QTest::newRow("trailing junk") << std::string("12a") << false << std::string();
    }

    void labelNumbersAreReadAsDecimalAndWrittenAsPlainDigits()
    {
        // No sign, separator or decimal point in what is written.
        QFETCH(std::string, text);
        QFETCH(bool, readable);
        QFETCH(std::string, writtenBack);
        const auto number = LabelNumber::Read(text);
        QCOMPARE(number.has_value(), readable);
        if (readable) {
            QCOMPARE(LabelNumber::Write(*number), writtenBack);
        }
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating any QApplication.
QTEST_APPLESS_MAIN(TestModule1)
#include "tst_module1.moc"

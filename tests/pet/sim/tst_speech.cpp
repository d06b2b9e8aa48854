/*
 * Tests how the pet picks and shows a phrase. PickPhrase checks starving, fat and droppings in
 * turn before falling back to the happy or grumpy table by mood, and it takes exactly one random
 * draw on every call. Speak then sets the label text and position, clears the bubble and outlines
 * it with a rounded rectangle sized from the label. The checks read the fake stage's operation
 * log, its drawing call log and the bubble surface's pixels, with the width and height overrides
 * fixing the label size.
 */
#include "tests/pet/sim/SimFixture.h"

#include <QTest>

using namespace simtest;

namespace {
// Returns the arguments of the first RoundRect call in the drawing log, or an empty vector if
// there is none, so a missing call makes the comparison fail.
std::vector<std::int64_t> RoundRectArguments(const gdi::Gdi& graphics)
{
    for (const gdi::CallRecord& call : graphics.CallLog())
        if (call.function == "RoundRect")
            return call.arguments;
    return {};
}
} // namespace

class SpeechTest : public QObject {
    Q_OBJECT

private slots:
    void pickPhraseRanksStarvingThenFatThenDroppingsThenMood_data()
    {
        QTest::addColumn<int>("satiety");
        QTest::addColumn<bool>("fat");
        QTest::addColumn<int>("droppings");
        QTest::addColumn<float>("mood");
        QTest::addColumn<QString>("phrase");
        // Hunger is checked first, so it wins even with fat and three droppings.
        QTest::newRow("starving beats fat and droppings") << -1 << true << 3 << 100.0f << "JE SUIS HUNGER";
        QTest::newRow("satiety 0 and fat") << 0 << true << 3 << 100.0f << "JE SUIS FATTY";
        // Three droppings give the stink phrase; the next row shows two fall through to the mood
        // tables.
        QTest::newRow("three droppings") << 0 << false << 3 << 100.0f << "THE POOP STINKS";
        QTest::newRow("two droppings, content") << 0 << false << 2 << 100.0f << "YES";
        QTest::newRow("mood 51 is content") << 500 << false << 0 << 51.0f << "YES";
        QTest::newRow("mood exactly 50 is grumpy") << 500 << false << 0 << 50.0f << "GET OFF MY LAND";
        QTest::newRow("mood just above 50 is content") << 500 << false << 0 << 50.000004f << "YES";
    }
    void pickPhraseRanksStarvingThenFatThenDroppingsThenMood()
    {
        // One draw on every call; above 50 is content, 50 itself is grumpy.
        QFETCH(int, satiety);
        QFETCH(bool, fat);
        QFETCH(int, droppings);
        QFETCH(float, mood);
        QFETCH(QString, phrase);
        SimFixture sim;
        sim.state().satiety = satiety;
        sim.state().isFat = fat ? sim::Boolean16::True : sim::Boolean16::False;
        sim.state().poopCount = static_cast<std::int16_t>(droppings);
        sim.state().mood = mood;
        sim.random.Script({0.0f});
        QCOMPARE(QString::fromStdString(sim.pet.PickPhrase()), phrase);
        // The draw is taken even when a fixed phrase wins, so the draw sequence does not depend on
        // which branch was chosen.
        QCOMPARE(sim.random.drawCount, 1);
    }

    void oneDrawIndexesEitherTableByTheFloorOfFourTimesIt_data()
    {
        QTest::addColumn<float>("draw");
        QTest::addColumn<QString>("happy");
        QTest::addColumn<QString>("grumpy");
        // The index is floor(4 × draw): 0.2499999 gives 0.9999996, so 0; 0.25 gives 1; 0.6 gives
        // 2.4, so 2; 0.99999994 gives 3, so a draw below 1 never reaches index 4.
        QTest::newRow("0") << 0.0f << "YES" << "GET OFF MY LAND";
        QTest::newRow("0.2499999") << 0.2499999f << "YES" << "GET OFF MY LAND";
        QTest::newRow("0.25") << 0.25f << "HOORAY" << "SHOOT THE MAC-10";
        QTest::newRow("0.6") << 0.6f << "TEE HEE" << "DIE";
        QTest::newRow("0.75") << 0.75f << "TRULY" << "NOT HAPPY";
        QTest::newRow("just below 1") << 0.99999994f << "TRULY" << "NOT HAPPY";
    }
    void oneDrawIndexesEitherTableByTheFloorOfFourTimesIt()
    {
        // The same k picks from the happy and the grumpy table.
        QFETCH(float, draw);
        QFETCH(QString, happy);
        QFETCH(QString, grumpy);
        SimFixture sim;
        sim.random.Script({draw, draw});
        QCOMPARE(QString::fromStdString(sim.pet.PickPhrase()), happy);
        // Mood 50 is not above 50, so the second call takes the same index from the grumpy table.
        sim.state().mood = 50.0f;
        QCOMPARE(QString::fromStdString(sim.pet.PickPhrase()), grumpy);
    }

    void speakSetsTheTextPlacesTheLabelThenClearsAndOutlinesTheBubble()
    {
        // The label is placed at y 2 before x 2, and the bubble cleared before the outline.
        SimFixture sim;
        // A draw of 0.6 gives index 2 of the happy table, "TEE HEE", since the fixture's pet is
        // content.
        sim.random.Script({0.6f});
        sim.pet.Speak();
        QCOMPARE(AsList(sim.stage.TakeLog()),
                 (QStringList{"SetSpeakText TEE HEE", "SetSpeakY 2", "SetSpeakX 2", "ClearBubble"}));
        QCOMPARE(sim.stage.speakX, 2.0f);
        QCOMPARE(sim.stage.speakY, 2.0f);
    }

    void theOutlineReachesFivePxRightAndFourPxBelowTheLabelSize_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("bottom");
        QTest::newRow("40 x 9") << 40.0f << 9.0f << 45 << 13;
        // The corner is the rounded sum, not the rounded size plus an offset: 40.5 + 5 = 45.5
        // gives 46 and 9.5 + 4 = 13.5 gives 14; 41.5 + 5 = 46.5 gives 46 and 10.5 + 4 = 14.5 gives
        // 14.
        QTest::newRow("halves round to even: 40.5 x 9.5") << 40.5f << 9.5f << 46 << 14;
        QTest::newRow("halves round to even: 41.5 x 10.5") << 41.5f << 10.5f << 46 << 14;
        // 40.4 + 5 = 45.4 gives 45, and 9.6 + 4 = 13.6 gives 14.
        QTest::newRow("fractions round to nearest") << 40.4f << 9.6f << 45 << 14;
    }
    void theOutlineReachesFivePxRightAndFourPxBelowTheLabelSize()
    {
        // RoundRect from (1, 1) to the label size plus (5, 4), rounded halves to even, 5 px corners.
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(int, right);
        QFETCH(int, bottom);
        SimFixture sim;
        sim.stage.speakWidthOverride = width;
        sim.stage.speakHeightOverride = height;
        // Logging is on before Speak so that the RoundRect call is recorded.
        sim.stage.graphics.SetCallLogging(gdi::CallLogging::On);
        sim.pet.Speak();
        // The first argument is the bubble's device context; the last two are the corner ellipse
        // size.
        const std::vector<std::int64_t> expected{sim.stage.bubbleDc, 1, 1, right, bottom, 5, 5};
        QVERIFY(RoundRectArguments(sim.stage.graphics) == expected);
    }

    void theOutlineIsDrawnInTheBubblesInkAndLeavesTheInsideClear()
    {
        // A 40 x 9 label: corners (1, 1) and (45, 13), so the outline's last column is 44 and last row 12.
        SimFixture sim;
        sim.stage.speakWidthOverride = 40.0f;
        sim.stage.speakHeightOverride = 9.0f;
        sim.pet.Speak();
        const gdi::Surface& bubble = sim.stage.bubbleSurface;
        QCOMPARE(bubble.Pixel(20, 1), kInk);
        QCOMPARE(bubble.Pixel(20, 12), kInk);
        QCOMPARE(bubble.Pixel(1, 7), kInk);
        QCOMPARE(bubble.Pixel(44, 7), kInk);
        QCOMPARE(bubble.Pixel(20, 7), kStageColour);
        // Column 45 and row 13 are the rectangle's exclusive right and bottom edges, so they stay
        // clear.
        QCOMPARE(bubble.Pixel(45, 7), kStageColour);
        QCOMPARE(bubble.Pixel(20, 13), kStageColour);
        QCOMPARE(bubble.Pixel(0, 0), kStageColour);
    }

    void eachSpeechClearsThePreviousOutline()
    {
        // A short phrase after a long one leaves no trace of the long outline.
        SimFixture sim;
        sim.state().satiety = -1;
        sim.pet.Speak(); // "JE SUIS HUNGER": 56 px wide, so the outline's right side is column 60
        QCOMPARE(sim.stage.bubbleSurface.Pixel(60, 7), kInk);
        sim.state().satiety = 100;
        sim.random.Script({0.0f});
        sim.pet.Speak(); // "YES": 12 px wide
        // The "YES" outline ends at column 16 (12 + 5 - 1), so ink at column 60 could only be left
        // over from the first outline.
        QCOMPARE(sim.stage.bubbleSurface.Pixel(60, 7), kStageColour);
        QCOMPARE(sim.stage.bubbleSurface.Pixel(16, 7), kInk);
    }
};

QTEST_APPLESS_MAIN(SpeechTest)
#include "tst_speech.moc"

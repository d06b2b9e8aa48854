/*
 * Checks that StageView's Description and Speech say only what the view marks as shown. Each data
 * row copies a plain walking view, changes a few fields, and compares the resulting Description
 * with the exact expected sentence. The last test checks that Speech gives the words only while
 * the bubble shows.
 */
#include "pet/stage/qt/StageView.h"

#include <QtTest>

using sim::PetMode;

// Registers StageView as a Qt metatype so it can be a QTest data column and be read back with
// QFETCH; this needs the type to be default-constructible and copyable.
Q_DECLARE_METATYPE(StageView)

// What the stage's description says for each thing a sighted user can see on it.
class tst_StageView : public QObject {
    Q_OBJECT

private slots:
    void theDescriptionSaysWhatShows_data()
    {
        QTest::addColumn<StageView>("view");
        QTest::addColumn<QString>("description");
        // A default-built view is the baseline: walking, nothing extra shown, no droppings, so the
        // stage is described as clean.
        StageView walking;
        QTest::newRow("walking") << walking << QStringLiteral("Nibbet is walking. The stage is clean.");
        StageView eating = walking;
        eating.mode = PetMode::Eating;
        eating.candyShown = true;
        QTest::newRow("eating, the sweet part of it")
            << eating << QStringLiteral("Nibbet is eating a sweet. The stage is clean.");
        StageView talking = walking;
        talking.mode = PetMode::Talking;
        talking.bubbleShown = true;
        talking.words = QStringLiteral("TEE HEE");
        QTest::newRow("talking, with the words")
            << talking << QStringLiteral("Nibbet stands and talks. He says: TEE HEE The stage is clean.");
        StageView armed = walking;
        armed.mode = PetMode::Armed;
        QTest::newRow("armed") << armed << QStringLiteral("Nibbet holds a gun. The stage is clean.");
        StageView beaten = walking;
        beaten.mode = PetMode::Beaten;
        // Both props are set by one chained assignment; the expected sentence gives the BIF after
        // a colon and no sentence of its own for the glove.
        beaten.gloveShown = beaten.bifShown = true;
        QTest::newRow("beaten, glove and BIF part of it")
            << beaten << QStringLiteral("Nibbet is being beaten: BIF! The stage is clean.");
        StageView fat = walking;
        fat.fat = true;
        fat.droppings = 1;
        QTest::newRow("fat, one dropping")
            << fat << QStringLiteral("Nibbet is walking. He is fat. One dropping lies on the stage.");
        // Copies the fat view so fat stays true, yet the sentence leaves out fatness once the pet
        // is hidden; three droppings are written as a numeral, where one was written as "One
        // dropping".
        StageView dead = fat;
        dead.mode = PetMode::Dead;
        dead.nibbetShown = false;
        dead.droppings = 3;
        QTest::newRow("dead: no fat pet to see")
            << dead << QStringLiteral("Nibbet is dead. 3 droppings lie on the stage.");
        // With the mode still walking, shown props are described as lying or hanging on the stage,
        // not as eating or being beaten.
        StageView strayProps = walking;
        strayProps.candyShown = strayProps.gloveShown = true;
        QTest::newRow("props a RESET left behind") << strayProps
            << QStringLiteral("Nibbet is walking. A sweet lies on the stage. A boxing glove hangs in the air. "
                              "The stage is clean.");
        // Words without bubbleShown are left out of the description, just as Speech leaves them
        // out below.
        StageView hiddenBubble = walking;
        hiddenBubble.words = QStringLiteral("YES");
        QTest::newRow("words of a hidden bubble are not said")
            << hiddenBubble << QStringLiteral("Nibbet is walking. The stage is clean.");
        StageView noState = walking;
        // An integer cast to PetMode that this row treats as having no state; the expected
        // sentence is the fallback "stands still".
        noState.mode = static_cast<PetMode>(3);
        QTest::newRow("a mode of no state") << noState << QStringLiteral("Nibbet stands still. The stage is clean.");
    }
    void theDescriptionSaysWhatShows()
    {
        QFETCH(StageView, view);
        QFETCH(QString, description);
        QCOMPARE(view.Description(), description);
    }

    void theSpeechIsTheWordsOnlyWhileTheBubbleShows_data()
    {
        QTest::addColumn<bool>("bubbleShown");
        QTest::addColumn<QString>("speech");
        QTest::newRow("shown") << true << QStringLiteral("YES");
        // A hidden bubble gives a null QString, not the words.
        QTest::newRow("hidden") << false << QString();
    }
    void theSpeechIsTheWordsOnlyWhileTheBubbleShows()
    {
        QFETCH(bool, bubbleShown);
        QFETCH(QString, speech);
        StageView view;
        view.words = QStringLiteral("YES");
        view.bubbleShown = bubbleShown;
        QCOMPARE(view.Speech(), speech);
    }
};

QTEST_MAIN(tst_StageView)
#include "tst_stageview.moc"

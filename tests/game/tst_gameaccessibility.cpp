/*
 * Drives the real frmMain window through Qt's accessibility interfaces, with a FakeClock and
 * scripted target draws so that a round's timing and targets are fixed. AccessibleRig finds
 * controls by object name, fetches their QAccessibleInterface and presses them through the press
 * action, as assistive technology would. Each test builds its own rig and shows the window where
 * exposure or focus matters. The tests check roles, names, label relations, scores and focus
 * order.
 */
#include "tests/game/fakes/FakeClock.h"
#include "tests/game/fakes/ScriptedRandomSource.h"
#include "game/window/qt/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The window over a clock the test moves by hand and scripted target draws.
struct AccessibleRig {
    // Ends the run with qFatal when no child of that name and type exists, so every caller can use
    // the result without a null check.
    template <typename Control>
    Control* Find(const QString& name) const
    {
        auto* control = window.findChild<Control*>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }

    static QAccessibleInterface* Face(QObject* control) { return QAccessible::queryAccessibleInterface(control); }
    QAccessibleInterface* Window() const { return Face(const_cast<frmMain*>(&window)); }
    QAccessibleInterface* Target(int target) const { return Face(Find<QWidget>(QString("Image%1").arg(target))); }

    // The buttons the window's accessible children hold, by name.
    QStringList ExposedButtons() const
    {
        QStringList names;
        QAccessibleInterface* board = Window();
        // Walks only the window's direct accessible children in their order and keeps those with
        // the button role; the tests rely on hidden targets not appearing among them.
        for (int i = 0; i < board->childCount(); ++i) {
            if (board->child(i)->role() == QAccessible::Button)
                names << board->child(i)->text(QAccessible::Name);
        }
        return names;
    }

    void Press(QAccessibleInterface* control) const
    {
        // Precondition: the control must expose an action interface, as Qt's push buttons do.
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    // Start Game pressed as assistive technology presses a push button: Qt animates the click.
    bool StartRoundWith(int firstTarget)
    {
        random.Script({ScriptedRandomSource::DrawFor(firstTarget)});
        auto* startGame = Find<QPushButton>("Command1");
        Press(Face(startGame));
        // The press is animated, so the method waits until Start Game turns disabled, which marks
        // the round as started; false means that never happened within qWaitFor's timeout.
        return QTest::qWaitFor([&] { return !startGame->isEnabled(); });
    }

    // The clock starts 36000.25 seconds into the day, a dyadic fraction like GameRig's default, so
    // the fake clock's sums stay exact.
    FakeClock clock{36000.25};
    ScriptedRandomSource random;
    frmMain window{clock, random};
};

} // namespace

// The game through assistive technology's eyes: the visible target is a button named by what it
// is and scores, whose press is a hit; hidden targets are not there; the captions label the
// numbers; the unseen Command3 keeps its place first in the focus order.
class TestGameAccessibility : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsAWindowWithItsButtonsAndNoHiddenTarget()
    {
        AccessibleRig rig;
        rig.window.show();
        QCOMPARE(rig.Window()->role(), QAccessible::Window);
        QCOMPARE(rig.Window()->text(QAccessible::Name), QString("Bonkadoo"));
        // Right after show no round runs, so only the three push buttons are exposed and no target
        // is.
        QCOMPARE(rig.ExposedButtons(), (QStringList{"Start Game", "End Game", "Command3"}));
    }

    void pressingTheVisibleTargetScoresItsPoints_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("score");
        const QList<std::tuple<int, const char*, const char*>> targets{
            {1, "Copper coin, 5 points", "5"},      {2, "Apple, 2 points", "2"},
            {3, "Cherries, 3 points", "3"},         {4, "Bullseye, 10 points", "10"},
            {5, "Crown, 100 points", "100"},        {6, "Trophy, 100 points", "100"},
            {7, "Diamond, 200 points", "200"},      {8, "Archery target, 10 points", "10"},
            {9, "Pebble, 1 point", "1"},            {10, "Ruby, 75 points", "75"},
            {11, "Sapphire, 75 points", "75"},      {12, "Silver coin, 25 points", "25"},
            {13, "Dartboard, 10 points", "10"},     {14, "Silver star, 25 points", "25"},
            {15, "Amethyst, 75 points", "75"},      {16, "Gold coin, 50 points", "50"},
        };
        for (const auto& [target, name, score] : targets)
            QTest::addRow("Image%d", target) << target << QString(name) << QString(score);
    }
    void pressingTheVisibleTargetScoresItsPoints()
    {
        QFETCH(int, target);
        QFETCH(QString, name);
        QFETCH(QString, score);
        AccessibleRig rig;
        rig.window.show();
        QVERIFY(rig.StartRoundWith(target));
        rig.clock.Advance(1); // the round flag is set by the first clock step
        QCOMPARE(rig.ExposedButtons(), (QStringList{"Start Game", "End Game", "Command3", name}));
        QAccessibleInterface* shown = rig.Target(target);
        QCOMPARE(shown->role(), QAccessible::Button);
        QCOMPARE(shown->text(QAccessible::Name), name);
        // Wraps 16 round to 1, so the next target always differs from the one hit: 7 gives 8, and
        // 16 gives 1.
        const int next = target % 16 + 1;
        // Scripted before the press because the hit draws the next target at once.
        rig.random.Script({ScriptedRandomSource::DrawFor(next)});
        rig.Press(shown);
        QCOMPARE(rig.Find<QLabel>("Label4")->text(), score);
        QCOMPARE(rig.ExposedButtons().size(), 4);
        // The hit target has left the children, and the next target's name is now the last button.
        QCOMPARE(rig.ExposedButtons().last(), rig.Target(next)->text(QAccessible::Name));
    }

    void aHiddenTargetCannotBePressed()
    {
        AccessibleRig rig;
        rig.window.show();
        QVERIFY(rig.StartRoundWith(7));
        rig.clock.Advance(1);
        // Image9 is hidden; its interface can still be fetched, but pressing it must leave the
        // score at 0 and Image7 on show.
        rig.Press(rig.Target(9));
        QCOMPARE(rig.Find<QLabel>("Label4")->text(), QString("0"));
        QVERIFY(rig.Find<QWidget>("Image7")->isVisible());
    }

    void theCaptionsLabelTheirNumbers_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("number");
        QTest::newRow("time left") << "Label2" << "Label1";
        QTest::newRow("score") << "Label3" << "Label4";
    }
    void theCaptionsLabelTheirNumbers()
    {
        QFETCH(QString, caption);
        QFETCH(QString, number);
        AccessibleRig rig;
        // The relation is checked both ways: from number to caption through Label, and from
        // caption to number through Labelled.
        QAccessibleInterface* numberFace = AccessibleRig::Face(rig.Find<QLabel>(number));
        const auto labels = numberFace->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), rig.Find<QLabel>(caption));
        const auto labelled = AccessibleRig::Face(rig.Find<QLabel>(caption))->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), rig.Find<QLabel>(number));
    }

    void theUnseenButtonKeepsItsPlaceFirstInTheFocusOrder()
    {
        AccessibleRig rig;
        rig.window.show();
        // Focus follows only once the window is active, so the test waits for that before reading
        // the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&rig.window));
        QCOMPARE(QApplication::focusWidget(), rig.Find<QPushButton>("Command3"));
        QVERIFY(AccessibleRig::Face(rig.Find<QPushButton>("Command3"))->state().focused);
        // Tab moves from Command3 to Command1, showing that Command3 comes before Start Game in
        // the tab chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rig.Find<QPushButton>("Command1"));
    }
};

QTEST_MAIN(TestGameAccessibility)
#include "tst_gameaccessibility.moc"

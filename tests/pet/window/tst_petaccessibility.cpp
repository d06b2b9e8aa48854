/*
 * Tests the pet window as assistive technology and the keyboard see it, through a PetWindowFixture
 * that is rebuilt before each test and started with Start(). Buttons are found by their accessible
 * names, so the tests depend only on what a screen reader would read. PressBy drives one button in
 * four ways, so that the data-driven press test can check that each way gives the same down and up
 * feedback, sound count, pet mode and visibility. Tick sends a timer event straight to the walking
 * clock, so hundreds of ticks run without waiting. The stage's narration is checked by counting
 * its announcements across walking and talking.
 */
#include "tests/pet/support/MenuWatch.h"
#include "tests/pet/support/PetWindowFixture.h"
#include "pet/window/qt/RoundButton.h"
#include "tests/pet/support/TestConfigHome.h"
#include "pet/stage/qt/StageScene.h"
#include "pet/stage/qt/StageNarration.h"
#include "pet/stage/qt/ScenePicture.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using sim::PetMode;

// Returns the first RoundButton whose accessible Name equals name exactly, or nullptr when none
// does; callers that use the result without checking rely on the name being there.
RoundButton* ButtonNamed(frmMain& window, const QString& name)
{
    const QList<RoundButton*> buttons = window.findChildren<RoundButton*>();
    for (RoundButton* button : buttons) {
        if (QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name) == name)
            return button;
    }
    return nullptr;
}

// One walking tick, run at once rather than after its 200 ms: the clock is the test's.
void Tick(QTimer& clock)
{
    // QTimer handles a timer event carrying its own id as a timeout, so the clock fires once,
    // synchronously; callers wait until the clock is active so that timerId names a running timer.
    QTimerEvent tick(clock.timerId());
    QCoreApplication::sendEvent(&clock, &tick);
}

// Ways a round button is pressed: the mouse, the keyboard, assistive technology.
enum class Way { Mouse, SpaceKey, EnterKey, Action };

// Every way ends with the button let go, so each case gives exactly one press and one release.
void PressBy(Way way, RoundButton& button)
{
    switch (way) {
    case Way::Mouse:
        // The click lands at the centre, which is inside the button's circular mask.
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        break;
    case Way::SpaceKey:
        // Key events go to the focused widget, so focus is given first, for the same reason Tab
        // would give it.
        button.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&button, Qt::Key_Space);
        break;
    case Way::EnterKey:
        button.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&button, Qt::Key_Return);
        break;
    case Way::Action:
        // Triggers the accessible press action as a screen reader would, without any mouse or key
        // event.
        QAccessible::queryAccessibleInterface(&button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        break;
    }
}

} // namespace

// Registering Way as a metatype lets it serve as a QTest data column.
Q_DECLARE_METATYPE(Way)

// The pet window through assistive technology's eyes and the keyboard: the round buttons are push
// buttons that press as a click does, Tab walks them, the menu opens from the keyboard, and the
// stage tells what shows on it, only when that changes.
class tst_PetAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TestConfigHome> home;
    // init builds the fixture and cleanup destroys it, so each test starts with a fresh window and
    // a fresh sound counter.
    std::unique_ptr<PetWindowFixture> pet;

private slots:
    // The redirected config home is made once and lasts for the whole run.
    void initTestCase() { home = std::make_unique<TestConfigHome>(); }
    void init() { pet = std::make_unique<PetWindowFixture>(); }
    void cleanup() { pet.reset(); }

    // The tooltip keeps the capitalised caption, while the accessible name is in sentence case.
    void theRoundButtonsArePushButtonsNamedByTheirWords_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("name");
        QTest::newRow("FEED") << QStringLiteral("FEED") << QStringLiteral("Feed");
        QTest::newRow("BEAT") << QStringLiteral("BEAT") << QStringLiteral("Beat");
        QTest::newRow("CLEAN UP POOP") << QStringLiteral("CLEAN UP POOP") << QStringLiteral("Clean up poop");
        QTest::newRow("QUIT") << QStringLiteral("QUIT") << QStringLiteral("Quit");
        QTest::newRow("RESET") << QStringLiteral("RESET") << QStringLiteral("Reset");
    }
    void theRoundButtonsArePushButtonsNamedByTheirWords()
    {
        QFETCH(QString, tip);
        QFETCH(QString, name);
        QVERIFY(pet->Start());
        RoundButton* button = ButtonNamed(*pet->window, name);
        QVERIFY(button != nullptr);
        QCOMPARE(button->toolTip(), tip);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        QCOMPARE(face->role(), QAccessible::Button);
        // The description is empty: the name alone says what the button does.
        QVERIFY(face->text(QAccessible::Description).isEmpty());
        QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(!button->mask().isEmpty()); // still cut to its circle
        // The window is the button's direct accessible parent, with no container in between.
        QCOMPARE(face->parent()->object(), pet->window.get());
    }

    void theWindowIsAWindowHoldingTheStageAndTheFiveButtons()
    {
        QVERIFY(pet->Start());
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(pet->window.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("QUIBBLON"));
        QStringList buttons;
        int stages = 0;
        // Only Button and Animation children are counted; children with other roles are ignored.
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            if (child->role() == QAccessible::Button)
                buttons << child->text(QAccessible::Name);
            if (child->role() == QAccessible::Animation)
                ++stages;
        }
        // Sorting makes the check independent of the order in which the window lists its children.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Beat", "Clean up poop", "Feed", "Quit", "Reset"}));
        // Exactly one child is the stage.
        QCOMPARE(stages, 1);
    }

    // Four ways times five buttons give 20 rows; care buttons play one sound and set the pet's
    // mode, Reset plays none and leaves it walking, and Quit plays none and hides the window.
    void everyWayOfPressingDoesWhatAClickDoes_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<PetMode>("mode");
        QTest::addColumn<bool>("stillShown");
        const QList<std::pair<const char*, Way>> ways{
            {"mouse", Way::Mouse}, {"space", Way::SpaceKey}, {"enter", Way::EnterKey}, {"action", Way::Action}};
        for (const auto& [wayName, way] : ways) {
            QTest::addRow("%s: Feed", wayName) << way << "Feed" << 1 << PetMode::Eating << true;
            QTest::addRow("%s: Beat", wayName) << way << "Beat" << 1 << PetMode::Beaten << true;
            QTest::addRow("%s: Clean up poop", wayName) << way << "Clean up poop" << 1 << PetMode::Walking << true;
            QTest::addRow("%s: Reset", wayName) << way << "Reset" << 0 << PetMode::Walking << true;
            QTest::addRow("%s: Quit", wayName) << way << "Quit" << 0 << PetMode::Walking << false;
        }
    }
    void everyWayOfPressingDoesWhatAClickDoes()
    {
        QFETCH(Way, way);
        QFETCH(QString, button);
        QFETCH(int, sounds);
        QFETCH(PetMode, mode);
        QFETCH(bool, stillShown);
        QVERIFY(pet->Start());
        RoundButton* pressed = ButtonNamed(*pet->window, button);
        // The presses are watched through PictureBox's MouseDown and MouseUp signals, which the
        // button emits.
        QSignalSpy downs(pressed, &PictureBox::MouseDown);
        QSignalSpy ups(pressed, &PictureBox::MouseUp);
        // The released picture is taken before the press so that its return afterwards can be
        // compared.
        const QImage released = pressed->Picture().toImage();
        PressBy(way, *pressed);
        // The press feedback: down, then up, with the left button, and the released picture back.
        QCOMPARE(downs.count(), 1);
        QCOMPARE(ups.count(), 1);
        // The first argument of the first MouseDown is the mouse button; it must be the left one
        // whichever way pressed.
        QCOMPARE(downs.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(pressed->Picture().toImage(), released);
        QCOMPARE(pet->sound.plays, sounds);
        QCOMPARE(pet->window->Sim().State().mode, mode);
        QCOMPARE(pet->window->isVisible(), stillShown);
    }

    void aHeldKeyShowsThePressedPictureUntilItsRelease()
    {
        QVERIFY(pet->Start());
        RoundButton* feed = ButtonNamed(*pet->window, "Feed");
        feed->setFocus(Qt::TabFocusReason);
        const QImage released = feed->Picture().toImage();
        QTest::keyPress(feed, Qt::Key_Space);
        // While the key is held, the pressed picture shows, but the action has not run: the pet is
        // still walking.
        QVERIFY(feed->Picture().toImage() != released);
        QCOMPARE(pet->window->Sim().State().mode, PetMode::Walking);
        QTest::keyRelease(feed, Qt::Key_Space);
        QCOMPARE(feed->Picture().toImage(), released);
        // The action runs on release, together with the picture coming back.
        QCOMPARE(pet->window->Sim().State().mode, PetMode::Eating);
    }

    void tabWalksTheButtonsInTheirOrderOnTheWindow()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Until Tab, the window itself holds the focus: no button is pressed by a stray key.
        QCOMPARE(QApplication::focusWidget(), &w);
        QStringList order;
        // Six Tabs over five buttons wrap once, so the sixth lands on the first button again.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
        }
        QCOMPARE(order, (QStringList{"Quit", "Reset", "Feed", "Beat", "Clean up poop", "Quit"}));
    }

    void theFocusRingShowsOnlyOnceTheKeyboardWasUsed()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        RoundButton* quit = ButtonNamed(w, "Quit");
        const QImage unfocused = quit->grab().toImage();
        // Focus given by code, not by the keyboard, shows no ring, and the button draws exactly as
        // it did unfocused.
        quit->setFocus(Qt::OtherFocusReason);
        QVERIFY(!quit->ShowsFocusRing());
        QCOMPARE(quit->grab().toImage(), unfocused);
        // Focus goes back to the window, then Tab moves it by keyboard, which must show the ring
        // and change the drawing.
        w.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), quit);
        QVERIFY(quit->ShowsFocusRing());
        QVERIFY(quit->grab().toImage() != unfocused);
    }

    void aMouseClickNeverMovesTheFocus()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        RoundButton* beat = ButtonNamed(w, "Beat");
        QTest::mouseClick(beat, Qt::LeftButton, {}, beat->rect().center());
        // The click presses Beat but leaves the focus on the window.
        QCOMPARE(QApplication::focusWidget(), &w);
    }

    void theKeyboardOpensThePopupMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("fromAButton");
        QTest::newRow("menu key on the window") << int(Qt::Key_Menu) << int(Qt::NoModifier) << false;
        QTest::newRow("menu key on a button") << int(Qt::Key_Menu) << int(Qt::NoModifier) << true;
        QTest::newRow("Shift+F10 on the window") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << false;
        QTest::newRow("Shift+F10 on a button") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << true;
    }
    void theKeyboardOpensThePopupMenu()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, fromAButton);
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        // The cast gives both branches of the conditional the type QWidget*.
        QWidget* target = fromAButton ? static_cast<QWidget*>(ButtonNamed(w, "Beat")) : &w;
        target->setFocus(Qt::TabFocusReason);
        QWidget* shown = nullptr;
        // The callback records the active popup at the moment the watch reports a menu.
        MenuWatch watch([&] { shown = QApplication::activePopupWidget(); });
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown, w.mnuSystemTray);
        // A menu opened from the keyboard does not pass through the tray guard, so the guard is
        // not left busy.
        QVERIFY(!w.Guard().Busy());
    }

    void plainF10OpensNothing()
    {
        QVERIFY(pet->Start());
        bool opened = false;
        MenuWatch watch([&] { opened = true; });
        QTest::keyClick(pet->window.get(), Qt::Key_F10);
        // A short wait gives a queued popup the chance to appear before the test concludes that
        // none did.
        QTest::qWait(50);
        QVERIFY(!opened);
    }

    void theStageIsAnAnimationThatSaysWhatShows()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(w.Stage().picBox);
        QCOMPARE(stage->role(), QAccessible::Animation);
        QCOMPARE(stage->text(QAccessible::Name), QStringLiteral("Nibbet's stage"));
        QCOMPARE(stage->text(QAccessible::Description), QStringLiteral("Nibbet is walking. The stage is clean."));
        // Press() runs the button's action directly, and the stage's description follows the new
        // mode.
        ButtonNamed(w, "Feed")->Press();
        QCOMPARE(stage->text(QAccessible::Description),
                 QStringLiteral("Nibbet is eating a sweet. The stage is clean."));
        // The stage has a single child, the speech notification, which stays invisible while the
        // pet is not talking.
        QCOMPARE(stage->childCount(), 1);
        QAccessibleInterface* speech = stage->child(0);
        QCOMPARE(speech->role(), QAccessible::Notification);
        QVERIFY(speech->state().invisible);
        QCOMPARE(speech->parent(), stage);
        QCOMPARE(stage->indexOfChild(speech), 0);
    }

    void walkingTicksAnnounceNothing()
    {
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        // The clock must be running before Tick can fire it by its id.
        QTRY_VERIFY(w.Timer1.isActive());
        StageNarration* narration = StageNarration::Of(w.Stage().picBox);
        // Three hundred ticks: a minute of walking to and fro, turning at both edges.
        int turns = 0;
        for (int i = 0; i < 300; ++i) {
            const std::int16_t direction = w.Sim().State().direction;
            Tick(w.Timer1);
            turns += w.Sim().State().direction != direction ? 1 : 0;
        }
        // More than ten turns shows that the walk really crossed the stage many times over.
        QVERIFY(turns > 10);
        QCOMPARE(w.Sim().State().mode, PetMode::Walking);
        // Walking, turns included, never counts as a change of what shows, so nothing is
        // announced.
        QCOMPARE(narration->Announcements(), 0);
    }

    void aTalkIsAnnouncedAsItBeginsAndAsItEnds()
    {
        pet->random.draw = 0.0f; // every chance to talk is taken
        QVERIFY(pet->Start());
        frmMain& w = *pet->window;
        QTRY_VERIFY(w.Timer1.isActive());
        StageNarration* narration = StageNarration::Of(w.Stage().picBox);
        QAccessibleInterface* speech = QAccessible::queryAccessibleInterface(narration);
        int ticks = 0;
        // The loop stops after 100 ticks, so a pet that never talks fails the next comparison
        // instead of hanging the test.
        while (w.Sim().State().mode != PetMode::Talking && ticks < 100) {
            Tick(w.Timer1);
            ++ticks;
        }
        QCOMPARE(w.Sim().State().mode, PetMode::Talking);
        // Talking does not start on the very first tick.
        QVERIFY(ticks > 1);
        // Starting to talk is announced once, and the speech becomes visible with the phrase as
        // both its name and its text.
        QCOMPARE(narration->Announcements(), 1);
        QCOMPARE(speech->text(QAccessible::Name), QStringLiteral("YES"));
        QVERIFY(!speech->state().invisible);
        QCOMPARE(speech->textInterface()->text(0, speech->textInterface()->characterCount()), QStringLiteral("YES"));
        Tick(w.Timer1); // the talk ends
        QCOMPARE(w.Sim().State().mode, PetMode::Walking);
        // The end of the talk is the second announcement, and the speech is hidden again.
        QCOMPARE(narration->Announcements(), 2);
        QVERIFY(speech->state().invisible);
    }
};

// Widgets are tested, so the main needs a full QApplication.
QTEST_MAIN(tst_PetAccessibility)
#include "tst_petaccessibility.moc"

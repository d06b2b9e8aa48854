/*
 * Checks TrayGuard, which turns tray notification codes into raise and menu callbacks, and also
 * checks TrayIcon's tip text. Each test builds a guard from two lambdas that append a word to a
 * QStringList, so the list records which callbacks ran and in what order. Tests that call back
 * into the guard from inside a callback fill a raw pointer to the guard after it is built, because
 * the lambdas exist before the guard does. Busy() is checked inside and after the callbacks to
 * show that the guard is busy only while it acts.
 */
#include "pet/tray/qt/TrayIcon.h"
#include "pet/core/TrayGuard.h"

#include <QtTest>

#include <vector>

// The tray icon's notifications: a double click raises, a right button release raises and opens
// the menu, and while one is acted on every other only overwrites lastMessage.
class TrayGuardTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a notification code with the callbacks it must run, in order; an empty list
    // means the code is recorded but nothing runs.
    void eachMessageActsAsTheIconPromises_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("left double click raises only") << int(TrayGuard::kLeftDoubleClick)
                                                       << QStringList{QStringLiteral("raise")};
        QTest::newRow("right button release raises, then opens the menu")
            << int(TrayGuard::kRightButtonUp) << QStringList{QStringLiteral("raise"), QStringLiteral("menu")};
        QTest::newRow("single left click does nothing") << int(TrayGuard::kLeftButtonUp) << QStringList{};
        QTest::newRow("middle click does nothing") << int(TrayGuard::kMiddleButtonUp) << QStringList{};
        QTest::newRow("right button press does nothing") << 0x0204 << QStringList{};
    }
    void eachMessageActsAsTheIconPromises()
    {
        QFETCH(int, message);
        QFETCH(QStringList, actions);
        QStringList done;
        // The braced list gives the raise callback first and the menu callback second; each one
        // appends its own word to done.
        TrayGuard guard({[&] { done << QStringLiteral("raise"); }, [&] { done << QStringLiteral("menu"); }});
        guard.Notify(message);
        QCOMPARE(done, actions);
        // A code that runs nothing is still stored as the last message.
        QCOMPARE(guard.LastMessage(), message);
        // Once Notify returns the guard is no longer busy, so the next notification will be acted
        // on.
        QVERIFY(!guard.Busy());
    }

    void aTrayMenuItemRunsUnderTheGuardAndNotWhileAnotherRequestActs()
    {
        // A StatusNotifier tray shows the menu itself; the item chosen there runs as if chosen
        // from the guard's own menu, and not at all while a request is being acted on.
        QStringList done;
        // The lambdas capture this pointer by reference before the guard exists; it is set right
        // after construction and read only inside callbacks.
        TrayGuard* self = nullptr;
        TrayGuard guard({[&] { done << QStringLiteral("raise"); },
                         [&] {
                             done << QStringLiteral("menu");
                             // This runs while the guard is acting on the right button release, so
                             // the expected list shows that this item never runs.
                             self->ChooseMenuItem([&] { done << QStringLiteral("item while open"); });
                         }});
        self = &guard;
        // Chosen outside any notification, the item runs at once with the guard busy, so the
        // double click it sends adds no raise.
        guard.ChooseMenuItem([&] {
            QVERIFY(self->Busy());
            done << QStringLiteral("item");
            self->Notify(TrayGuard::kLeftDoubleClick);
        });
        QVERIFY(!guard.Busy());
        guard.Notify(TrayGuard::kRightButtonUp);
        // The single raise and menu come from the right button release; neither nested request
        // added anything.
        QCOMPARE(done, (QStringList{QStringLiteral("item"), QStringLiteral("raise"), QStringLiteral("menu")}));
        QCOMPARE(guard.LastMessage(), int(TrayGuard::kRightButtonUp));
    }

    void notificationsWhileTheMenuIsOpenOnlyOverwriteLastMessage()
    {
        QStringList done;
        std::vector<int> seenWhileOpen;
        TrayGuard* self = nullptr;
        TrayGuard guard({[&] { done << QStringLiteral("raise"); },
                         [&] {
                             done << QStringLiteral("menu");
                             // Inside the menu callback the guard is busy, so the two
                             // notifications below only change LastMessage.
                             QVERIFY(self->Busy());
                             self->Notify(TrayGuard::kRightButtonUp);
                             seenWhileOpen.push_back(self->LastMessage());
                             self->Notify(TrayGuard::kLeftDoubleClick);
                             seenWhileOpen.push_back(self->LastMessage());
                             QVERIFY(self->Busy());
                         }});
        self = &guard;
        guard.Notify(TrayGuard::kRightButtonUp);
        QCOMPARE(done, (QStringList{QStringLiteral("raise"), QStringLiteral("menu")}));
        // Each ignored notification overwrote LastMessage the moment it arrived.
        QCOMPARE(seenWhileOpen, (std::vector<int>{TrayGuard::kRightButtonUp, TrayGuard::kLeftDoubleClick}));
        // When the outer call finishes it does not put back its own code: the last code seen, the
        // double click, remains.
        QCOMPARE(guard.LastMessage(), int(TrayGuard::kLeftDoubleClick));
        QVERIFY(!guard.Busy());
    }

    void theTipReadsQuibblonFollowedByBlanks()
    {
        const QString tip = TrayIcon::Tip();
        // Worked: 8 letters of name plus 55 blanks make 63; mid(8) takes everything after the
        // name.
        QCOMPARE(tip.size(), 63);
        QVERIFY(tip.startsWith(QStringLiteral("QUIBBLON")));
        QCOMPARE(tip.mid(8), QString(55, QLatin1Char(' ')));
    }
};

// A GUI-less main is enough, because the guard only holds callbacks and the tip is a string.
QTEST_GUILESS_MAIN(TrayGuardTest)
#include "tst_trayguard.moc"

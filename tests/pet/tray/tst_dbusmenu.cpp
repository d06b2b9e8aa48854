/*
 * Checks DBusMenu, which gives a QMenu to a StatusNotifier tray in the dbusmenu layout. Each test
 * builds a Rig holding a three-item menu with a checkable first item and a DBusMenu whose callback
 * records the chosen actions. The tests cover the label conversion, the layout's ids and
 * properties, the revision and LayoutUpdated signal after a check change, and clicks that are
 * reported only after the D-Bus call has returned.
 */
#include "pet/tray/qt/DBusMenu.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

// The popup menu as a StatusNotifier tray reads it: its items in order with their labels and
// check mark, kept up to date, and a click reported once the tray's call is done.
class DBusMenuTest : public QObject {
    Q_OBJECT

    struct Rig {
        QMenu menu{QStringLiteral("blah")};
        QAction* onTop = menu.addAction(QStringLiteral("&Always on top"));
        QAction* exitItem = menu.addAction(QStringLiteral("E&XIT"));
        QAction* about = menu.addAction(QStringLiteral("&ABOUT QUIBBLON"));
        QList<QAction*> chosen;
        // Declared after the actions and after chosen, because members are built in declaration
        // order: the menu's items and the list the callback appends to must exist before the
        // exporter does.
        DBusMenu exported{menu, [this](QAction* item) { chosen << item; }};
        Rig() { onTop->setCheckable(true); }
    };

private slots:
    void labelsMarkTheMnemonicTheTrayWay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        // A Qt '&' mnemonic becomes the tray's '_'; a doubled '&&' becomes one literal '&', and a
        // literal '_' is doubled so the tray does not read it as a mnemonic.
        QTest::newRow("leading mnemonic") << "&Always on top" << "_Always on top";
        QTest::newRow("inner mnemonic") << "E&XIT" << "E_XIT";
        QTest::newRow("a real ampersand") << "Salt && pepper" << "Salt & pepper";
        QTest::newRow("a real underscore") << "snake_case" << "snake__case";
        QTest::newRow("nothing to mark") << "QUIBBLON" << "QUIBBLON";
    }
    void labelsMarkTheMnemonicTheTrayWay()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QCOMPARE(DBusMenu::Label(text), label);
    }

    void theLayoutHasTheThreeItemsAndTheCheckMark()
    {
        Rig rig;
        DBusTray::MenuLayout layout;
        // Parent id 0 is the root, depth -1 asks for every level, and an empty name list asks for
        // all properties.
        rig.exported.GetLayout(0, -1, {}, layout);
        QCOMPARE(layout.id, 0);
        QCOMPARE(layout.children.size(), 3);
        QCOMPARE(layout.children[0].properties.value("label").toString(), QStringLiteral("_Always on top"));
        QCOMPARE(layout.children[0].properties.value("toggle-type").toString(), QStringLiteral("checkmark"));
        // The unchecked item reports toggle-state 0; only checkable items carry a toggle-type at
        // all.
        QCOMPARE(layout.children[0].properties.value("toggle-state").toInt(), 0);
        QCOMPARE(layout.children[1].properties.value("label").toString(), QStringLiteral("E_XIT"));
        QVERIFY(!layout.children[1].properties.contains("toggle-type"));
        QCOMPARE(layout.children[2].properties.value("label").toString(), QStringLiteral("_ABOUT QUIBBLON"));
        // Items get ids from 1 in menu order, so the third item is 3 while the root keeps 0.
        QCOMPARE(layout.children[2].id, 3);
    }

    void aChangedCheckMarkIsAnnouncedAndRead()
    {
        Rig rig;
        QSignalSpy updated(&rig.exported, &DBusMenu::LayoutUpdated);
        DBusTray::MenuLayout before;
        // GetLayout returns the layout's revision, which must rise after any change the tray
        // should re-read.
        const uint revision = rig.exported.GetLayout(0, -1, {}, before);
        rig.onTop->setChecked(true);
        QCOMPARE(updated.count(), 1);
        DBusTray::MenuLayout after;
        QVERIFY(rig.exported.GetLayout(0, -1, {}, after) > revision);
        QCOMPARE(after.children[0].properties.value("toggle-state").toInt(), 1);
        // GetProperty reads one property of one item by id, here the first item's new check state.
        QCOMPARE(rig.exported.GetProperty(1, "toggle-state").variant().toInt(), 1);
    }

    void aClickIsReportedAfterTheCallNotDuringIt()
    {
        Rig rig;
        // Arguments are item id, event name, event data and timestamp; the click is queued, so
        // chosen is still empty when Event returns and QTRY_COMPARE spins the event loop until it
        // is reported.
        rig.exported.Event(3, QStringLiteral("clicked"), QDBusVariant(0), 0);
        QVERIFY(rig.chosen.isEmpty());
        QTRY_COMPARE(rig.chosen, QList<QAction*>{rig.about});
    }

    void onlyClicksOnEnabledItemsAreReported()
    {
        Rig rig;
        // Of the four events below, only the click on the enabled item 2 is reported: the disabled
        // item's click, the hover, and the unknown id 7 are all dropped.
        rig.onTop->setEnabled(false);
        rig.exported.Event(1, QStringLiteral("clicked"), QDBusVariant(0), 0);
        rig.exported.Event(2, QStringLiteral("hovered"), QDBusVariant(0), 0);
        rig.exported.Event(7, QStringLiteral("clicked"), QDBusVariant(0), 0);
        rig.exported.Event(2, QStringLiteral("clicked"), QDBusVariant(0), 0);
        QTRY_COMPARE(rig.chosen, QList<QAction*>{rig.exitItem});
        QCOMPARE(rig.exported.GetProperty(1, "enabled").variant().toBool(), false);
    }
};

QTEST_MAIN(DBusMenuTest)
#include "tst_dbusmenu.moc"

#include "pet/tray/qt/TrayIcon.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenu>
#include <QPixmap>
#include <QtTest>

// The tray icon on a session bus of its own (the test runs inside a private bus session): a held
// icon stays off the bus until the hold is released, so the window's first frame never waits
// for the bus; released, it is there at once.
class TrayIconTest : public QObject {
    Q_OBJECT

    static bool ItemOnBus()
    {
        const QString name = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(name);
    }

    struct Rig {
        QMenu menu;
        QIcon icon{[] {
            QPixmap pixmap(16, 16);
            pixmap.fill(Qt::blue);
            return pixmap;
        }()};
        TrayIcon trayIcon;
        Rig() { menu.addAction(QStringLiteral("E&XIT")); }
    };

private slots:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus to serve a StatusNotifier tray on");
    }

    void anUnheldIconGoesOnTheBusWhenAdded()
    {
        Rig rig;
        rig.trayIcon.Add(rig.icon, &rig.menu);
        QVERIFY(ItemOnBus());
        rig.trayIcon.Remove();
        QVERIFY(!ItemOnBus());
    }

    void aHeldIconWaitsForTheRelease()
    {
        Rig rig;
        rig.trayIcon.Hold(true);
        rig.trayIcon.Add(rig.icon, &rig.menu);
        QVERIFY(rig.trayIcon.IsAdded());
        QVERIFY(!ItemOnBus());
        rig.trayIcon.Hold(false);
        QVERIFY(ItemOnBus());
        // Holding again later takes nothing back.
        rig.trayIcon.Hold(true);
        QVERIFY(ItemOnBus());
    }

    void anIconRemovedWhileHeldNeverComes()
    {
        Rig rig;
        rig.trayIcon.Hold(true);
        rig.trayIcon.Add(rig.icon, &rig.menu);
        rig.trayIcon.Remove();
        rig.trayIcon.Hold(false);
        QVERIFY(!rig.trayIcon.IsAdded());
        QVERIFY(!ItemOnBus());
    }
};

QTEST_MAIN(TrayIconTest)
#include "tst_trayicon.moc"

/*
 * Puts the pet's icon on the session bus as a StatusNotifierItem with its menu exported alongside,
 * and hands the tray's requests to the owner's handlers. The constructor exports both objects and
 * claims a service name for this process, then follows the StatusNotifierWatcher's name: whenever
 * that name appears, the item asks to be registered, and the reply or the watcher leaving sets
 * shown, with each change reported through shownChanged. Clicks become classic mouse message
 * numbers, delivered once the D-Bus call has returned. The destructor undoes the export only if
 * the constructor finished it.
 */
#include "pet/tray/qt/StatusNotifierItem.h"

#include "pet/core/TrayGuard.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>

namespace {

// menuPath must match the path that the Menu property returns.
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuPath = QStringLiteral("/MenuBar");

} // namespace

StatusNotifierItem::StatusNotifierItem(const QIcon& icon, const QString& toolTip, QMenu& menu, Handlers itemHandlers,
                                       QObject* parent)
    : QObject(parent)
    , handlers(std::move(itemHandlers))
    , pictures(DBusTray::PixmapsOf(icon))
    , tip(toolTip)
    , dbusMenu(menu, handlers.menuItemChosen)
{
    DBusTray::RegisterTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The process id makes the name unique per process; pid 4242 gives
    // org.kde.StatusNotifierItem-4242-1.
    serviceName = QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());
    const auto contents = QDBusConnection::ExportScriptableContents;
    // If any of the three steps fails, both paths are dropped and exported stays false, so no
    // watcher is followed and the destructor does nothing.
    if (!bus.registerObject(itemPath, this, contents) || !bus.registerObject(menuPath, &dbusMenu, contents)
        || !bus.registerService(serviceName)) {
        bus.unregisterObject(itemPath);
        bus.unregisterObject(menuPath);
        return;
    }
    exported = true;

    watcher.setConnection(bus);
    watcher.addWatchedService(QString::fromLatin1(kWatcherService));
    watcher.setWatchMode(QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration);
    connect(&watcher, &QDBusServiceWatcher::serviceRegistered, this, &StatusNotifierItem::RegisterWithWatcher);
    connect(&watcher, &QDBusServiceWatcher::serviceUnregistered, this, &StatusNotifierItem::Watcher_Unregistered);
    // serviceRegistered fires only for later appearances, so a watcher that is already on the bus
    // is asked directly.
    if (bus.interface()->isServiceRegistered(QString::fromLatin1(kWatcherService)))
        RegisterWithWatcher();
}

StatusNotifierItem::~StatusNotifierItem()
{
    if (!exported)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(serviceName);
    bus.unregisterObject(itemPath);
    bus.unregisterObject(menuPath);
}

void StatusNotifierItem::RegisterWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kWatcherService),
                                                       QStringLiteral("/StatusNotifierWatcher"),
                                                       QString::fromLatin1(kWatcherService),
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << serviceName;
    // Asynchronous, so a slow watcher does not block the event loop; the pending watcher is
    // parented to this, so it goes away with the item if no reply ever comes.
    auto* pending = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        // deleteLater, because the watcher is still inside its own finished signal.
        done->deleteLater();
        // An error reply leaves the icon counted as not shown; a success marks it shown.
        SetShown(!done->isError());
    });
}

void StatusNotifierItem::Watcher_Unregistered()
{
    SetShown(false);
}

void StatusNotifierItem::SetShown(bool nowShown)
{
    // Only changes reach the handler, so a repeated successful registration while already shown
    // reports nothing.
    if (nowShown == shown)
        return;
    shown = nowShown;
    if (handlers.shownChanged)
        handlers.shownChanged(shown);
}

void StatusNotifierItem::NotifyLater(std::int32_t message)
{
    // Acting may raise a window or open a menu: the tray's call is answered first.
    QTimer::singleShot(0, this, [this, message] {
        if (handlers.notified)
            handlers.notified(message);
    });
}

// Trays send Activate for a left click and have no double click: it stands for the double click
// that raises the pet on a classic tray.
void StatusNotifierItem::Activate(int, int)
{
    NotifyLater(TrayGuard::kLeftDoubleClick);
}

void StatusNotifierItem::SecondaryActivate(int, int)
{
    NotifyLater(TrayGuard::kMiddleButtonUp);
}

// Asked of items whose tray cannot show an exported menu itself.
void StatusNotifierItem::ContextMenu(int, int)
{
    NotifyLater(TrayGuard::kRightButtonUp);
}

void StatusNotifierItem::Scroll(int, const QString&) {}

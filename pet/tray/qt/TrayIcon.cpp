#include "pet/tray/qt/TrayIcon.h"

#include "pet/core/TrayGuard.h"
#include "pet/core/WindowLayout.h"
#include "pet/tray/qt/StatusNotifierItem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QMenu>

TrayIcon::TrayIcon(QObject* parent)
    : QObject(parent)
{
}

TrayIcon::~TrayIcon() = default;

QString TrayIcon::Tip()
{
    return QString::fromLatin1(WindowLayout::kTrayTip).leftJustified(WindowLayout::kTrayTipWidth, QLatin1Char(' '));
}

void TrayIcon::Add(const QIcon& icon, QMenu* exportedMenu)
{
    if (added)
        return;
    added = true;
    programIcon = icon;
    menu = exportedMenu;
    if (!held)
        Show();
}

void TrayIcon::Hold(bool hold)
{
    if (held == hold)
        return;
    held = hold;
    if (!held && added)
        Show();
}

void TrayIcon::Show()
{
    // Without a session bus no StatusNotifier tray can ever show the icon (Qt's connection to the
    // bus is made once): the item, its pictures and its exported menu are not made at all.
    if (menu != nullptr && notifierItem == nullptr && QDBusConnection::sessionBus().isConnected()) {
        notifierItem = std::make_unique<StatusNotifierItem>(
            programIcon, Tip(), *menu,
            StatusNotifierItem::Handlers{[this](std::int32_t message) { emit Notified(message); },
                                         [this](QAction* item) { emit MenuItemChosen(item); },
                                         [this](bool) { ChooseTray(); }});
    }
    ChooseTray();
}

void TrayIcon::Remove()
{
    if (!added)
        return;
    added = false;
    notifierItem.reset();
    RemoveClassicIcon();
}

bool TrayIcon::OnStatusNotifierTray() const
{
    return notifierItem != nullptr && notifierItem->Shown();
}

void TrayIcon::ChooseTray()
{
    if (!added)
        return;
    // Qt would itself serve a StatusNotifier tray present when its icon is made, and one icon
    // in a tray is enough: the classic icon is only made while no watcher is on the bus.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const bool watcherOnBus = bus.isConnected()
        && bus.interface()->isServiceRegistered(QString::fromLatin1(StatusNotifierItem::kWatcherService));
    if (OnStatusNotifierTray() || watcherOnBus)
        RemoveClassicIcon();
    else
        AddClassicIcon();
}

void TrayIcon::AddClassicIcon()
{
    // Classic trays live on X; elsewhere Qt's icon only warns that it cannot reach one.
    if (classicIcon != nullptr || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    classicIcon = std::make_unique<QSystemTrayIcon>(programIcon);
    classicIcon->setToolTip(Tip());
    // Queued, so the menu a right click opens runs after the icon has finished its own mouse
    // handling rather than inside it.
    connect(classicIcon.get(), &QSystemTrayIcon::activated, this, &TrayIcon::Icon_Activated,
            Qt::QueuedConnection);
    // Shown even when no notification area exists yet: Qt adds the icon as soon as one appears
    // (and again if it restarts), so a pet started before the panel still gets its icon.
    classicIcon->show();
}

void TrayIcon::RemoveClassicIcon()
{
    if (classicIcon == nullptr)
        return;
    classicIcon->hide();
    // A notification from this icon may still be on its way through the event loop.
    classicIcon.release()->deleteLater();
}

void TrayIcon::Icon_Activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        emit Notified(TrayGuard::kLeftButtonUp);
        break;
    case QSystemTrayIcon::DoubleClick:
        emit Notified(TrayGuard::kLeftDoubleClick);
        break;
    case QSystemTrayIcon::Context:
        emit Notified(TrayGuard::kRightButtonUp);
        break;
    case QSystemTrayIcon::MiddleClick:
        emit Notified(TrayGuard::kMiddleButtonUp);
        break;
    case QSystemTrayIcon::Unknown:
        break;
    }
}

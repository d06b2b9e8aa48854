#pragma once

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class StatusNotifierItem;

// The pet's icon in the notification area. It reports what happens over the icon as the classic
// mouse message numbers that TrayGuard decodes. Two kinds of tray are served: StatusNotifier
// trays on the session bus, which are also offered the popup menu to show themselves, and
// classic (XEmbed) trays on X, which are not: their right click opens the menu through the guard.
// The icon goes to a StatusNotifier tray whenever one is there, otherwise to an XEmbed tray;
// without either it appears as soon as one comes up.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // "QUIBBLON" and blanks, 63 characters in all, as the icon's tip has always read.
    static QString Tip();

    // `menu` is offered to StatusNotifier trays; it must outlive the icon.
    void Add(const QIcon& icon, QMenu* menu = nullptr);
    void Remove();
    bool IsAdded() const { return added; }
    // While held, an added icon waits: it goes to a tray once the hold is released. The window
    // holds it until its first frame is on the screen: connecting to the session bus (which on a
    // desktop without one means trying to start one) and docking in a classic tray take several
    // milliseconds that would otherwise come before that frame.
    void Hold(bool hold);

signals:
    void Notified(std::int32_t message);
    // An item of the menu was chosen in a StatusNotifier tray's own copy of the menu.
    void MenuItemChosen(QAction* action);

private:
    void Icon_Activated(QSystemTrayIcon::ActivationReason reason);
    bool OnStatusNotifierTray() const;
    void Show();
    void ChooseTray();
    void AddClassicIcon();
    void RemoveClassicIcon();

    QIcon programIcon;
    QPointer<QMenu> menu;
    bool added = false;
    bool held = false;
    std::unique_ptr<QSystemTrayIcon> classicIcon;
    std::unique_ptr<StatusNotifierItem> notifierItem;
};

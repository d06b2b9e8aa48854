#pragma once

#include "pet/tray/qt/DBusMenu.h"
#include "pet/tray/qt/DBusTrayTypes.h"

#include "pet/core/WindowLayout.h"

#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QObject>

#include <cstdint>
#include <functional>

class QMenu;

// The pet's icon for trays that speak the StatusNotifierItem protocol over the session bus
// (waybar, swaybar, KDE, GNOME's AppIndicator extension). It exports the popup menu as
// com.canonical.dbusmenu at /MenuBar, and registers with the StatusNotifierWatcher whenever one
// comes up, so a pet started before its panel still gets its icon.
class StatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconName READ IconName)
    Q_PROPERTY(DBusTray::PixmapList IconPixmap READ IconPixmap)
    Q_PROPERTY(QString OverlayIconName READ OverlayIconName)
    Q_PROPERTY(DBusTray::PixmapList OverlayIconPixmap READ OverlayIconPixmap)
    Q_PROPERTY(QString AttentionIconName READ AttentionIconName)
    Q_PROPERTY(DBusTray::PixmapList AttentionIconPixmap READ AttentionIconPixmap)
    Q_PROPERTY(QString AttentionMovieName READ AttentionMovieName)
    Q_PROPERTY(DBusTray::ToolTip ToolTip READ ToolTip)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)

public:
    static constexpr const char* kWatcherService = "org.kde.StatusNotifierWatcher";

    // What the tray asks for reaches the owner through these, not through signals: every signal
    // of an exported object is offered to D-Bus, which has no type for them.
    struct Handlers {
        // A request as the classic mouse message number, once the tray's call has been answered.
        std::function<void(std::int32_t message)> notified;
        DBusMenu::ChoiceHandler menuItemChosen;
        // Whether a watcher shows the icon changed.
        std::function<void(bool shown)> shownChanged;
    };

    // Exports the item on the session bus, when there is one.
    StatusNotifierItem(const QIcon& icon, const QString& tip, QMenu& menu, Handlers handlers,
                       QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // A watcher is on the bus and has been asked to show the icon.
    bool Shown() const { return shown; }

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return QStringLiteral("quibblon"); }
    QString Title() const { return QString::fromLatin1(WindowLayout::kTitle); }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    QString IconName() const { return {}; }
    DBusTray::PixmapList IconPixmap() const { return pictures; }
    QString OverlayIconName() const { return {}; }
    DBusTray::PixmapList OverlayIconPixmap() const { return {}; }
    QString AttentionIconName() const { return {}; }
    DBusTray::PixmapList AttentionIconPixmap() const { return {}; }
    QString AttentionMovieName() const { return {}; }
    DBusTray::ToolTip ToolTip() const { return {QString(), {}, tip, QString()}; }
    bool ItemIsMenu() const { return false; }
    QDBusObjectPath Menu() const { return QDBusObjectPath(QStringLiteral("/MenuBar")); }

public slots:
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);

signals:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewAttentionIcon();
    Q_SCRIPTABLE void NewOverlayIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString& status);

private:
    void RegisterWithWatcher();
    void Watcher_Unregistered();
    void NotifyLater(std::int32_t message);

    void SetShown(bool nowShown);

    Handlers handlers;
    DBusTray::PixmapList pictures;
    QString tip;
    DBusMenu dbusMenu;
    QString serviceName;
    QDBusServiceWatcher watcher;
    bool exported = false;
    bool shown = false;
};

#pragma once

#include "pet/tray/qt/DBusTrayTypes.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class QAction;
class QMenu;

// A QMenu's items offered over D-Bus as com.canonical.dbusmenu, so a StatusNotifier tray can
// show the menu itself. Choosing an item is reported, not acted on: the window runs it under its
// tray guard. Items are numbered from 1 in the menu's order; 0 is the menu itself.
class DBusMenu : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ Version)
    Q_PROPERTY(QString TextDirection READ TextDirection)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(QStringList IconThemePath READ IconThemePath)

public:
    // Told of an item chosen in the tray, once the tray's call has been answered.
    using ChoiceHandler = std::function<void(QAction* item)>;

    DBusMenu(QMenu& menu, ChoiceHandler chosen, QObject* parent = nullptr);

    uint Version() const { return 3; }
    QString TextDirection() const { return QStringLiteral("ltr"); }
    QString Status() const { return QStringLiteral("normal"); }
    QStringList IconThemePath() const { return {}; }

    // The tray's label for an item: its mnemonic marked with '_' instead of '&'.
    static QString Label(const QString& text);

public slots:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusTray::MenuLayout& layout);
    Q_SCRIPTABLE DBusTray::MenuItemPropertiesList GetGroupProperties(const QList<int>& ids,
                                                                     const QStringList& propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
    Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const DBusTray::MenuEventList& events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
    Q_SCRIPTABLE void ItemsPropertiesUpdated(const DBusTray::MenuItemPropertiesList& updatedProperties,
                                             const DBusTray::MenuItemRemovedPropertiesList& removedProperties);
    Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

private:
    QList<QAction*> Items() const;
    QAction* ItemAction(int id) const;
    bool Exists(int id) const;
    QVariantMap Properties(int id, const QStringList& names) const;
    DBusTray::MenuLayout Layout(int id, int depth, const QStringList& names) const;
    void Action_Changed();

    QPointer<QMenu> menu;
    // Not a signal: every signal of an exported object is offered to D-Bus, which has no type
    // for it.
    ChoiceHandler chosen;
    uint revision = 1;
};

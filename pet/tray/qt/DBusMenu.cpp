/*
 * Serves the top-level actions of a QMenu as a flat menu over D-Bus. Id 0 is the root, and id n is
 * the nth action counting from 1, worked out again from menu->actions() on each call. Adding or
 * removing an action therefore moves the ids of those after it. A change to any action connected
 * at construction bumps the revision and emits LayoutUpdated, and clicks are passed to the handler
 * later, from the event loop.
 */
#include "pet/tray/qt/DBusMenu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

DBusMenu::DBusMenu(QMenu& shownMenu, ChoiceHandler choiceHandler, QObject* parent)
    : QObject(parent)
    , menu(&shownMenu)
    , chosen(std::move(choiceHandler))
{
    DBusTray::RegisterTypes();
    // Only actions present now are connected; later additions raise no update.
    for (QAction* action : Items())
        connect(action, &QAction::changed, this, &DBusMenu::Action_Changed);
}

QString DBusMenu::Label(const QString& text)
{
    // Qt's '&' mnemonic becomes '_', '&&' becomes a plain '&', and a plain '_' is doubled: "Feed
    // && &Play_1" becomes "Feed & _Play__1".
    QString label;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('_')) {
            label += QLatin1String("__");
        } else if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                label += QLatin1Char('&');
                ++i;
            } else {
                label += QLatin1Char('_');
            }
        } else {
            label += c;
        }
    }
    return label;
}

QList<QAction*> DBusMenu::Items() const
{
    return menu != nullptr ? menu->actions() : QList<QAction*>{};
}

QAction* DBusMenu::ItemAction(int id) const
{
    const QList<QAction*> items = Items();
    // Ids count from 1, so id 1 is items.at(0).
    return id >= 1 && id <= items.size() ? items.at(id - 1) : nullptr;
}

bool DBusMenu::Exists(int id) const
{
    // The root, id 0, always exists.
    return id == 0 || ItemAction(id) != nullptr;
}

QVariantMap DBusMenu::Properties(int id, const QStringList& names) const
{
    QVariantMap properties;
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction* action = ItemAction(id)) {
        if (action->isSeparator()) {
            properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            properties.insert(QStringLiteral("type"), QStringLiteral("standard"));
            properties.insert(QStringLiteral("label"), Label(action->text()));
        }
        properties.insert(QStringLiteral("enabled"), action->isEnabled());
        properties.insert(QStringLiteral("visible"), action->isVisible());
        if (action->isCheckable()) {
            properties.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
    }
    // An empty list of names returns every property.
    if (names.isEmpty())
        return properties;
    QVariantMap asked;
    for (const QString& name : names) {
        if (properties.contains(name))
            asked.insert(name, properties.value(name));
    }
    return asked;
}

DBusTray::MenuLayout DBusMenu::Layout(int id, int depth, const QStringList& names) const
{
    DBusTray::MenuLayout layout{id, Properties(id, names), {}};
    // Only the root has children, and each child gets depth - 1. Depth 0 gives the root alone, and
    // a negative depth stays nonzero, so every item is listed.
    if (id == 0 && depth != 0) {
        for (int child = 1; child <= Items().size(); ++child)
            layout.children << Layout(child, depth - 1, names);
    }
    return layout;
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                         DBusTray::MenuLayout& layout)
{
    // An unknown parent falls back to the root.
    layout = Layout(Exists(parentId) ? parentId : 0, recursionDepth, propertyNames);
    return revision;
}

DBusTray::MenuItemPropertiesList DBusMenu::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames)
{
    DBusTray::MenuItemPropertiesList items;
    for (const int id : ids) {
        if (Exists(id))
            items << DBusTray::MenuItemProperties{id, Properties(id, propertyNames)};
    }
    return items;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name)
{
    // An unknown name gives an empty variant.
    return QDBusVariant(Properties(id, {}).value(name));
}

void DBusMenu::Event(int id, const QString& eventId, const QDBusVariant&, uint)
{
    QAction* action = ItemAction(id);
    if (action == nullptr || eventId != QLatin1String("clicked") || !action->isEnabled())
        return;
    // The item may open a modal box: the tray's call is answered first.
    QTimer::singleShot(0, this, [this, item = QPointer<QAction>(action)] {
        if (item != nullptr && chosen)
            chosen(item);
    });
}

QList<int> DBusMenu::EventGroup(const DBusTray::MenuEventList& events)
{
    QList<int> unknown;
    for (const DBusTray::MenuEvent& event : events) {
        if (Exists(event.id))
            Event(event.id, event.eventId, event.data, event.timestamp);
        else
            unknown << event.id;
    }
    return unknown;
}

bool DBusMenu::AboutToShow(int)
{
    // Returning false tells the caller the menu needs no update before it shows.
    return false;
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    idErrors.clear();
    for (const int id : ids) {
        if (!Exists(id))
            idErrors << id;
    }
    // No item reports an update; only unknown ids are returned, in idErrors.
    return {};
}

void DBusMenu::Action_Changed()
{
    // Each change gets a new revision, which GetLayout returns.
    ++revision;
    emit LayoutUpdated(revision, 0);
}

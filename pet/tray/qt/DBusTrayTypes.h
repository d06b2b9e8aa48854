#pragma once

#include <QByteArray>
#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// The structures a StatusNotifierItem and its com.canonical.dbusmenu menu send over D-Bus.
namespace DBusTray {

// One picture of an icon: width, height and ARGB32 pixels in network byte order, (iiay).
struct Pixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using PixmapList = QList<Pixmap>;

// (sa(iiay)ss): icon name, icon pictures, title, description.
struct ToolTip {
    QString iconName;
    PixmapList pictures;
    QString title;
    QString description;
};

// (ia{sv}av): a menu item with its properties and, as variants, its children.
struct MenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<MenuLayout> children;
};

// (ia{sv}): an item's id with some of its properties.
struct MenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;

// (ias): an item's id with names of properties it no longer has.
struct MenuItemRemovedProperties {
    int id = 0;
    QStringList names;
};
using MenuItemRemovedPropertiesList = QList<MenuItemRemovedProperties>;

// (isvu): one event of EventGroup.
struct MenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using MenuEventList = QList<MenuEvent>;

// Pictures of the icon at the sizes trays ask for.
PixmapList PixmapsOf(const class QIcon& icon);

// Makes the types known to Qt's D-Bus marshalling; safe to call more than once.
void RegisterTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const Pixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, Pixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const ToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, ToolTip& toolTip);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuItemRemovedProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuItemRemovedProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const MenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, MenuEvent& event);

} // namespace DBusTray

Q_DECLARE_METATYPE(DBusTray::Pixmap)
Q_DECLARE_METATYPE(DBusTray::ToolTip)
Q_DECLARE_METATYPE(DBusTray::MenuLayout)
Q_DECLARE_METATYPE(DBusTray::MenuItemProperties)
Q_DECLARE_METATYPE(DBusTray::MenuItemRemovedProperties)
Q_DECLARE_METATYPE(DBusTray::MenuEvent)

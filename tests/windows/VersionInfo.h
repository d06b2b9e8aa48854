/*
 * Parses a version resource's block into the fixed file version fields, the string tables' key and
 * value pairs and the translation list. Parse reads the root node, checks it and takes its fields
 * from the 52-byte value. It then walks the root's children and hands each StringFileInfo or
 * VarFileInfo node to a reader that fills this object's fields. ReadNode splits every node into
 * its key, where its value and children start, and its end; each loop moves on by aligning the
 * last node's end. A node of length zero ends the walk it is in.
 */
#pragma once

#include "tests/windows/ResourceFile.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The version block (VS_VERSIONINFO) of a version resource: a tree of nodes, each its length,
// its value's length, its type (0 binary, 1 text), a UTF-16 key, then its value and its children,
// each DWORD-aligned. The root's value is the fixed file information; below it the string tables
// and the translations.
class VersionInfo {
public:
    quint32 signature = 0;
    quint32 fileVersionMs = 0;
    quint32 fileVersionLs = 0;
    quint32 productVersionMs = 0;
    quint32 productVersionLs = 0;
    quint32 fileOs = 0;
    quint32 fileType = 0;
    QString stringTable; // the language and code page key, e.g. "040904B0"
    QMap<QString, QString> strings;
    QList<quint32> translations;

    static QString Dotted(quint32 ms, quint32 ls)
    {
        return QStringLiteral("%1.%2.%3.%4").arg(ms >> 16).arg(ms & 0xFFFF).arg(ls >> 16).arg(ls & 0xFFFF);
    }

    static std::optional<VersionInfo> Parse(const QByteArray& block)
    {
        VersionInfo info;
        const Node root = ReadNode(block, 0);
        // Any root without this key or a 52-byte fixed part is refused; every field below is read
        // at an offset of 36 or less inside that part.
        if (root.key != QStringLiteral("VS_VERSION_INFO") || root.valueLength != 52)
            return std::nullopt;
        const qsizetype fixed = root.valueAt;
        info.signature = ResourceFile::U32(block, fixed);
        info.fileVersionMs = ResourceFile::U32(block, fixed + 8);
        info.fileVersionLs = ResourceFile::U32(block, fixed + 12);
        info.productVersionMs = ResourceFile::U32(block, fixed + 16);
        info.productVersionLs = ResourceFile::U32(block, fixed + 20);
        info.fileOs = ResourceFile::U32(block, fixed + 32);
        info.fileType = ResourceFile::U32(block, fixed + 36);
        for (qsizetype at = ResourceFile::Align(fixed + 52); at < root.end;) {
            const Node child = ReadNode(block, at);
            // A zero length comes from a node cut off by the block's end, or from one that claims
            // no bytes; either way at would not move forward, so the whole parse fails.
            if (child.length == 0)
                return std::nullopt;
            if (child.key == QStringLiteral("StringFileInfo"))
                info.ReadStringFileInfo(block, child);
            else if (child.key == QStringLiteral("VarFileInfo"))
                info.ReadVarFileInfo(block, child);
            at = ResourceFile::Align(child.end);
        }
        return info;
    }

private:
    struct Node {
        quint16 length = 0;
        quint16 valueLength = 0;
        quint16 type = 0;
        QString key;
        qsizetype valueAt = 0;
        qsizetype childrenAt = 0; // where the children begin (for text values, after the text)
        qsizetype end = 0;
    };

    static Node ReadNode(const QByteArray& block, qsizetype at)
    {
        Node node;
        if (at + 6 > block.size())
            return node;
        node.length = ResourceFile::U16(block, at);
        node.valueLength = ResourceFile::U16(block, at + 2);
        node.type = ResourceFile::U16(block, at + 4);
        // Clamped so that a length running past the block cannot take the key loop or the child
        // loops beyond the block's end.
        node.end = qMin<qsizetype>(at + node.length, block.size());
        qsizetype key = at + 6;
        while (key + 2 <= node.end && ResourceFile::U16(block, key) != 0) {
            node.key.append(QChar(ResourceFile::U16(block, key)));
            key += 2;
        }
        node.valueAt = ResourceFile::Align(key + 2);
        // Text values count UTF-16 units and binary ones count bytes: a text value of length 6
        // takes 12 bytes before the children.
        const qsizetype valueBytes = node.type == 1 ? node.valueLength * 2 : node.valueLength;
        node.childrenAt = ResourceFile::Align(node.valueAt + valueBytes);
        return node;
    }

    static QString Text(const QByteArray& block, const Node& node)
    {
        QString text;
        for (int i = 0; i < node.valueLength; ++i) {
            const quint16 unit = ResourceFile::U16(block, node.valueAt + 2 * i);
            if (unit == 0)
                break;
            text.append(QChar(unit));
        }
        return text;
    }

    void ReadStringFileInfo(const QByteArray& block, const Node& info)
    {
        for (qsizetype at = info.childrenAt; at < info.end;) {
            const Node table = ReadNode(block, at);
            // A zero-length node stops only this section; Parse keeps what was read and goes on
            // with the root's next child.
            if (table.length == 0)
                return;
            // With several tables the last one's key stays, while the strings of every table go
            // into one map, a later duplicate key replacing the earlier value.
            stringTable = table.key;
            for (qsizetype s = table.childrenAt; s < table.end;) {
                const Node string = ReadNode(block, s);
                if (string.length == 0)
                    return;
                strings.insert(string.key, Text(block, string));
                s = ResourceFile::Align(string.end);
            }
            at = ResourceFile::Align(table.end);
        }
    }

    void ReadVarFileInfo(const QByteArray& block, const Node& info)
    {
        for (qsizetype at = info.childrenAt; at < info.end;) {
            const Node var = ReadNode(block, at);
            if (var.length == 0)
                return;
            if (var.key == QStringLiteral("Translation"))
                for (int i = 0; i + 4 <= var.valueLength; i += 4)
                    translations.append(ResourceFile::U32(block, var.valueAt + i));
            at = ResourceFile::Align(var.end);
        }
    }
};

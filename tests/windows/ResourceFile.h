#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <optional>
#include <vector>

// Reads a compiled Windows resource file (.res): a run of entries, each a header (data size,
// header size, type, name, then version and flags) followed by its data, both DWORD-aligned.
// Types and names are numbers (0xFFFF then the number) or UTF-16 strings; numbers are kept here.
class ResourceFile {
public:
    struct Resource {
        int type = -1; // -1 when the type is a string
        int name = -1; // -1 when the name is a string
        quint16 language = 0;
        QByteArray data;
    };

    static std::optional<std::vector<Resource>> Parse(const QByteArray& bytes)
    {
        std::vector<Resource> resources;
        qsizetype at = 0;
        while (at + 8 <= bytes.size()) {
            const quint32 dataSize = U32(bytes, at);
            const quint32 headerSize = U32(bytes, at + 4);
            if (headerSize < 16 || quint64(at) + headerSize + dataSize > quint64(bytes.size()))
                return std::nullopt;
            qsizetype field = at + 8;
            Resource resource;
            resource.type = ReadNameOrId(bytes, field);
            resource.name = ReadNameOrId(bytes, field);
            field = Align(field);
            resource.language = U16(bytes, field + 6);
            resource.data = bytes.mid(at + headerSize, dataSize);
            // The file opens with an empty entry that only marks it as a 32-bit resource file.
            if (dataSize > 0)
                resources.push_back(resource);
            at = Align(at + headerSize + dataSize);
        }
        return resources;
    }

    static const Resource* Find(const std::vector<Resource>& resources, int type, int name)
    {
        for (const Resource& resource : resources)
            if (resource.type == type && resource.name == name)
                return &resource;
        return nullptr;
    }

    static quint16 U16(const QByteArray& bytes, qsizetype at)
    {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    }
    static quint32 U32(const QByteArray& bytes, qsizetype at)
    {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    }
    static qsizetype Align(qsizetype at) { return (at + 3) & ~qsizetype(3); }

private:
    static int ReadNameOrId(const QByteArray& bytes, qsizetype& at)
    {
        if (U16(bytes, at) == 0xFFFF) {
            const int id = U16(bytes, at + 2);
            at += 4;
            return id;
        }
        while (at + 2 <= bytes.size() && U16(bytes, at) != 0)
            at += 2;
        at += 2;
        return -1;
    }
};

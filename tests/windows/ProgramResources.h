/*
 * Finds the resource tree of a PE32+ image. Parse checks the MZ and PE signatures, reads the
 * resource data-directory address and maps it to a file offset through the section table. It then
 * walks the directories down to each data entry. An offset past the end of the bytes, an optional
 * header that is not PE32+ or an unexpected entry kind makes Parse return nullopt instead of a
 * partial list.
 */
#pragma once

#include "tests/windows/ResourceFile.h"

#include <QByteArray>

#include <optional>
#include <vector>

// Reads the resources a built 64-bit Windows program carries, straight from its resource section:
// the tree of type, name and language directories. (windres, asked to copy them into a .res file,
// writes every language as neutral.) Types and names given as strings are kept as -1.
class ProgramResources {
public:
    static std::optional<std::vector<ResourceFile::Resource>> Parse(const QByteArray& exe)
    {
        if (exe.size() < 0x40 || !exe.startsWith("MZ"))
            return std::nullopt;
        const quint32 pe = ResourceFile::U32(exe, 0x3C);
        // The PE signature is 4 bytes and the COFF header 20, so the optional header starts at pe
        // + 24; the section count is at pe + 6 and the optional-header size at pe + 20.
        if (quint64(pe) + 24 > quint64(exe.size()) || exe.mid(pe, 4) != QByteArray("PE\0\0", 4))
            return std::nullopt;
        const int sectionCount = ResourceFile::U16(exe, pe + 6);
        const quint32 optional = pe + 24;
        const quint32 optionalSize = ResourceFile::U16(exe, pe + 20);
        if (ResourceFile::U16(exe, optional) != 0x20B) // PE32+, a 64-bit program
            return std::nullopt;
        // Data directories start 112 bytes into a PE32+ optional header, 8 bytes each; index 2 is
        // the resource table.
        const quint32 resourceRva = ResourceFile::U32(exe, optional + 112 + 2 * 8);
        // The section table follows straight after the optional header.
        Program program{exe, optional + optionalSize, sectionCount};
        const std::optional<quint32> root = program.Offset(resourceRva);
        if (resourceRva == 0 || !root)
            return std::nullopt;
        program.root = *root;
        std::vector<ResourceFile::Resource> resources;
        if (!program.Walk(0, 0, ResourceFile::Resource{}, resources))
            return std::nullopt;
        return resources;
    }

private:
    struct Program {
        const QByteArray& exe;
        quint32 sections;
        int sectionCount;
        quint32 root = 0;

        // Each 40-byte section header gives its virtual size at +8, its address at +12 and its
        // raw-data offset at +20. For example, an RVA of 0x3010 in a section starting at 0x3000
        // with raw data at 0x1C00 maps to 0x1C10.
        std::optional<quint32> Offset(quint32 rva) const
        {
            for (int i = 0; i < sectionCount; ++i) {
                const quint32 at = sections + quint32(i) * 40;
                if (quint64(at) + 40 > quint64(exe.size()))
                    return std::nullopt;
                const quint32 size = ResourceFile::U32(exe, at + 8);
                const quint32 start = ResourceFile::U32(exe, at + 12);
                if (rva >= start && rva < start + size)
                    return ResourceFile::U32(exe, at + 20) + (rva - start);
            }
            return std::nullopt;
        }

        // Level 0 names types, 1 names, 2 languages, whose entries lead to the data.
        bool Walk(quint32 directory, int level, ResourceFile::Resource found,
                  std::vector<ResourceFile::Resource>& resources) const
        {
            // Directory offsets are relative to the start of the resource section; the 16-byte
            // header counts named entries at +12 and numbered ones at +14, and the 8-byte entries
            // follow it.
            const quint32 at = root + directory;
            if (level > 2 || quint64(at) + 16 > quint64(exe.size()))
                return false;
            const int entries = ResourceFile::U16(exe, at + 12) + ResourceFile::U16(exe, at + 14);
            for (int i = 0; i < entries; ++i) {
                const quint32 entry = at + 16 + quint32(i) * 8;
                if (quint64(entry) + 8 > quint64(exe.size()))
                    return false;
                const quint32 id = ResourceFile::U32(exe, entry);
                const quint32 next = ResourceFile::U32(exe, entry + 4);
                // A set high bit marks a string name, which is kept as -1.
                const int number = (id & 0x80000000u) != 0 ? -1 : int(id & 0xFFFF);
                if (level == 0)
                    found.type = number;
                else if (level == 1)
                    found.name = number;
                if (level == 2) {
                    found.language = quint16(id & 0xFFFF);
                    if (!Data(next, found, resources))
                        return false;
                } else if ((next & 0x80000000u) == 0 || !Walk(next & 0x7FFFFFFFu, level + 1, found, resources)) {
                    return false;
                }
            }
            return true;
        }

        bool Data(quint32 dataEntry, ResourceFile::Resource found, std::vector<ResourceFile::Resource>& resources) const
        {
            const quint32 at = root + dataEntry;
            if (quint64(at) + 16 > quint64(exe.size()))
                return false;
            // The data entry's address is an RVA mapped through the sections, not an offset from
            // the resource root.
            const std::optional<quint32> offset = Offset(ResourceFile::U32(exe, at));
            const quint32 size = ResourceFile::U32(exe, at + 4);
            if (!offset || quint64(*offset) + size > quint64(exe.size()))
                return false;
            found.data = exe.mid(*offset, size);
            resources.push_back(found);
            return true;
        }
    };
};

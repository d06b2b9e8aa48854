#pragma once

#include "tools/ManifestEntry.h"

#include <string>
#include <vector>

// The list of files an art folder generates. One line per file:
//     <name> <W>x<H> <format> [palette=N] [pad=black|grey] [colours=RRGGBB,...] [hotspot=X,Y]
// formats: bmp4 bmp8 bmp24 ico8 cur1 cur8 wav (a wav line has "-" for its size). '#' starts a
// comment. colours= fixes the palette's leading entries and forbids any other colour.
class Manifest {
public:
    static std::vector<ManifestEntry> Parse(const std::string& text, const std::string& name);
    static std::vector<ManifestEntry> Load(const std::string& path);

private:
    static ManifestEntry ParseLine(const std::string& line, const std::string& where, int number);
    static void ApplyOption(ManifestEntry& entry, const std::string& option, const std::string& where);
    static void ApplyDefaults(ManifestEntry& entry, const std::string& where);
};

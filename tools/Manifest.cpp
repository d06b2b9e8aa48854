/*
 * Parses an art manifest into entries, one per line that is not blank. Parse strips '#' comments,
 * numbers the lines for its messages and rejects a name listed twice. ParseLine reads the name,
 * size and format, ApplyOption applies each key=value option in order, and ApplyDefaults then
 * overrides and checks the palette against the format. Every problem throws ArtError prefixed with
 * the manifest's name and line, for example "art.txt:7".
 */
#include "tools/Manifest.h"

#include "tools/ArtError.h"
#include "tools/FileIo.h"

#include <map>
#include <set>
#include <sstream>

namespace {

const std::map<std::string, OutputFormat>& Formats()
{
    static const std::map<std::string, OutputFormat> formats{
        {"bmp4", OutputFormat::Bmp4}, {"bmp8", OutputFormat::Bmp8}, {"bmp24", OutputFormat::Bmp24},
        {"ico8", OutputFormat::Ico8}, {"cur1", OutputFormat::Cur1}, {"cur8", OutputFormat::Cur8},
        {"wav", OutputFormat::Wav},
    };
    return formats;
}

// Empty fields between separators are kept, but a trailing separator adds none: "a,,b" gives three
// parts, "a," gives one, and "" gives none.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// Accepts only text that stoi consumes completely: "12" is 12, while "12px" and "" fail.
// Out-of-range numbers make stoi throw, and they fail with the same message.
int ParseInt(const std::string& text, const std::string& where)
{
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size())
        throw ArtError(where + ": \"" + text + "\" is not a whole number");
    return value;
}

std::uint32_t ParseRgb(const std::string& hex, const std::string& where)
{
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw ArtError(where + ": colour \"" + hex + "\" is not RRGGBB");
    // Six hex digits fit in 24 bits, so the result is already 0x00RRGGBB.
    return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
}

} // namespace

void Manifest::ApplyOption(ManifestEntry& entry, const std::string& option, const std::string& where)
{
    // The text is split at the first '=', so the key never contains one.
    const std::size_t equals = option.find('=');
    if (equals == std::string::npos)
        throw ArtError(where + ": option \"" + option + "\" lacks '='");
    const std::string key = option.substr(0, equals);
    const std::string value = option.substr(equals + 1);
    if (key == "palette") {
        entry.palette.size = ParseInt(value, where);
    } else if (key == "pad") {
        if (value != "black" && value != "grey")
            throw ArtError(where + ": pad is black or grey");
        entry.palette.padding = value == "grey" ? PalettePadding::GreyRamp : PalettePadding::Black;
    } else if (key == "colours") {
        // Each colours= option appends to the list, so a second one extends the fixed colours
        // rather than replacing them.
        for (const std::string& hex : Split(value, ','))
            entry.palette.fixedColours.push_back(ParseRgb(hex, where));
    } else if (key == "hotspot") {
        const std::vector<std::string> xy = Split(value, ',');
        if (xy.size() != 2)
            throw ArtError(where + ": hotspot is X,Y");
        entry.hotSpot = {ParseInt(xy[0], where), ParseInt(xy[1], where)};
    } else {
        throw ArtError(where + ": unknown option \"" + key + "\"");
    }
}

void Manifest::ApplyDefaults(ManifestEntry& entry, const std::string& where)
{
    // This runs after the options, so for icons and cursors any palette= is overridden: the size
    // becomes 1 << bits, which is 2 for cur1 and 256 for ico8 and cur8.
    const bool iconLike = entry.IsIconOrCursor();
    if (iconLike)
        entry.palette.size = 1 << entry.BitsPerPixel();
    // A 1-bit cursor without colours= gets black, then white, as its two entries.
    if (entry.format == OutputFormat::Cur1 && entry.palette.fixedColours.empty())
        entry.palette.fixedColours = {0x000000u, 0xFFFFFFu};
    // bmp24 has no palette and a wav entry is not a picture, so only palette formats are checked.
    // bmp4 allows 1 to 16 entries, which means a bmp4 line without palette= keeps the default 256
    // and fails here.
    if (entry.IsPicture() && entry.format != OutputFormat::Bmp24) {
        if (entry.palette.size < 1 || entry.palette.size > (1 << entry.BitsPerPixel()))
            throw ArtError(where + ": palette size " + std::to_string(entry.palette.size) + " does not fit "
                           + std::to_string(entry.BitsPerPixel()) + " bits per pixel");
        if (static_cast<int>(entry.palette.fixedColours.size()) > entry.palette.size)
            throw ArtError(where + ": more fixed colours than palette entries");
    }
}

ManifestEntry Manifest::ParseLine(const std::string& line, const std::string& where, int number)
{
    std::istringstream fields(line);
    ManifestEntry entry;
    entry.line = number;
    std::string size;
    std::string format;
    if (!(fields >> entry.name >> size >> format))
        throw ArtError(where + ": expected \"<name> <W>x<H> <format> [options]\"");
    // With no dot, rfind gives npos and the stem is the whole name; "arrow.cur" gives "arrow".
    const std::size_t dot = entry.name.rfind('.');
    entry.stem = entry.name.substr(0, dot);
    const auto known = Formats().find(format);
    if (known == Formats().end())
        throw ArtError(where + ": unknown format \"" + format + "\"");
    entry.format = known->second;
    // Only pictures parse the size field; on a wav line the token is read but never checked.
    if (entry.IsPicture()) {
        const std::vector<std::string> wh = Split(size, 'x');
        if (wh.size() != 2)
            throw ArtError(where + ": size is <W>x<H>");
        entry.width = ParseInt(wh[0], where);
        entry.height = ParseInt(wh[1], where);
    }
    for (std::string option; fields >> option;)
        ApplyOption(entry, option, where);
    ApplyDefaults(entry, where);
    return entry;
}

std::vector<ManifestEntry> Manifest::Parse(const std::string& text, const std::string& name)
{
    std::vector<ManifestEntry> entries;
    std::set<std::string> seen;
    int number = 0;
    for (std::string line : Split(text, '\n')) {
        ++number;
        // Everything from the first '#' onwards is dropped, even inside a name.
        line = line.substr(0, line.find('#'));
        // Lines made only of spaces, tabs or a carriage return are skipped, but they still count
        // toward the line number.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const std::string where = name + ":" + std::to_string(number);
        ManifestEntry entry = ParseLine(line, where, number);
        if (!seen.insert(entry.name).second)
            throw ArtError(where + ": \"" + entry.name + "\" listed twice");
        entries.push_back(entry);
    }
    return entries;
}

std::vector<ManifestEntry> Manifest::Load(const std::string& path)
{
    return Parse(FileIo::ReadText(path), path);
}

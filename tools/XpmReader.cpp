/*
 * Reads an XPM picture written as C source into an ArtImage. StringLiterals first pulls every
 * double-quoted string out of the text and skips comments, so the C declarations around the
 * strings are ignored. Read then takes the first string as the header, the next NCOLORS as colour
 * definitions and the rest as pixel rows, and it requires exactly that many strings. Colour keys
 * are CPP characters long, each key may be defined only once, and the rows may use only defined
 * keys.
 */
#include "tools/XpmReader.h"

#include "tools/ArtColour.h"
#include "tools/ArtError.h"

#include <map>
#include <sstream>

namespace {

// Strings are counted from 1 in messages, so the header is string 1 and the first colour line is
// string 2.
std::string Where(const std::string& name, int line)
{
    return name + ": string " + std::to_string(line + 1);
}

// Skips a comment starting at text[i], returning the index after it.
std::size_t SkipComment(const std::string& text, std::size_t i, const std::string& name)
{
    if (text.compare(i, 2, "//") == 0) {
        const std::size_t end = text.find('\n', i);
        return end == std::string::npos ? text.size() : end + 1;
    }
    const std::size_t end = text.find("*/", i + 2);
    if (end == std::string::npos)
        throw ArtError(name + ": unterminated comment");
    return end + 2;
}

} // namespace

std::vector<std::string> XpmReader::StringLiterals(const std::string& text, const std::string& name)
{
    std::vector<std::string> literals;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "/*") == 0 || text.compare(i, 2, "//") == 0) {
            i = SkipComment(text, i, name);
            continue;
        }
        if (text[i] != '"') {
            ++i;
            continue;
        }
        std::string literal;
        // A backslash keeps the character after it as it stands, so an escaped quote does not end
        // the string. No escape is translated, so backslash-n yields a plain n.
        for (++i; i < text.size() && text[i] != '"'; ++i) {
            if (text[i] == '\n')
                throw ArtError(name + ": string literal runs past the end of its line");
            if (text[i] == '\\' && i + 1 < text.size())
                ++i;
            literal += text[i];
        }
        if (i >= text.size())
            throw ArtError(name + ": unterminated string literal");
        ++i;
        literals.push_back(literal);
    }
    return literals;
}

XpmReader::Header XpmReader::ParseHeader(const std::string& line, const std::string& name)
{
    std::istringstream fields(line);
    Header header;
    // Any fields after the first four are ignored.
    if (!(fields >> header.width >> header.height >> header.colours >> header.charsPerPixel))
        throw ArtError(name + ": the first string must be \"WIDTH HEIGHT NCOLORS CHARS_PER_PIXEL\"");
    if (header.width <= 0 || header.height <= 0 || header.colours <= 0 || header.charsPerPixel <= 0)
        throw ArtError(name + ": size, colour count and characters per pixel must be positive");
    return header;
}

std::uint32_t XpmReader::ParseColour(const std::string& colourLine, const std::string& name, int line)
{
    std::istringstream fields(colourLine);
    std::string key;
    std::string value;
    // Reads key and value pairs and uses the first "c" key. Pairs with other keys are passed over,
    // and a trailing key without a value ends the search.
    while (fields >> key) {
        if (!(fields >> value))
            break;
        if (key != "c")
            continue;
        // None returns 0, a clear pixel, which is why it stays out of the palette below.
        if (value == "None" || value == "none")
            return 0u;
        // Only the #RRGGBB form is accepted; colour names and other hex lengths fail.
        if (value.size() == 7 && value[0] == '#'
            && value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos)
            return ArtColour::Opaque(static_cast<std::uint32_t>(std::stoul(value.substr(1), nullptr, 16)));
        throw ArtError(Where(name, line) + ": colour \"" + value + "\" is neither #RRGGBB nor None");
    }
    throw ArtError(Where(name, line) + ": colour line has no \"c\" colour");
}

ArtImage XpmReader::Read(const std::string& text, const std::string& name)
{
    const std::vector<std::string> literals = StringLiterals(text, name);
    if (literals.empty())
        throw ArtError(name + ": no XPM strings found");
    const Header header = ParseHeader(literals[0], name);
    // For a 16x16 picture with 4 colours this is 1 + 4 + 16 = 21. Every quoted string in the file
    // counts, including any outside the array.
    const std::size_t expected = 1 + static_cast<std::size_t>(header.colours) + header.height;
    if (literals.size() != expected)
        throw ArtError(name + ": " + std::to_string(literals.size()) + " strings, but the header promises "
                       + std::to_string(expected) + " (1 header, " + std::to_string(header.colours)
                       + " colours, " + std::to_string(header.height) + " rows)");

    ArtImage image(header.width, header.height);
    std::map<std::string, std::uint32_t> colours;
    const auto cpp = static_cast<std::size_t>(header.charsPerPixel);
    for (int c = 1; c <= header.colours; ++c) {
        const std::string& line = literals[static_cast<std::size_t>(c)];
        // The line must be longer than its key, because the colour description follows the key.
        if (line.size() <= cpp)
            throw ArtError(Where(name, c) + ": colour line too short");
        const std::string key = line.substr(0, cpp);
        if (colours.count(key) != 0)
            throw ArtError(Where(name, c) + ": colour \"" + key + "\" defined twice");
        const std::uint32_t colour = ParseColour(line.substr(cpp), name, c);
        colours[key] = colour;
        // Only opaque colours join the palette, in the order of the colour lines, so a None line
        // takes no entry.
        if (ArtColour::IsOpaque(colour))
            image.palette.push_back(colour);
    }

    for (int y = 0; y < header.height; ++y) {
        const int index = 1 + header.colours + y;
        const std::string& row = literals[static_cast<std::size_t>(index)];
        // Each row holds exactly width keys: a 16-wide row at 2 characters per pixel has 32
        // characters.
        if (row.size() != cpp * header.width)
            throw ArtError(Where(name, index) + " (row " + std::to_string(y) + ") has "
                           + std::to_string(row.size()) + " characters, expected "
                           + std::to_string(cpp * header.width));
        for (int x = 0; x < header.width; ++x) {
            const std::string key = row.substr(static_cast<std::size_t>(x) * cpp, cpp);
            const auto found = colours.find(key);
            if (found == colours.end())
                throw ArtError(Where(name, index) + " (row " + std::to_string(y) + ", column "
                               + std::to_string(x) + "): unknown colour \"" + key + "\"");
            image.at(x, y) = found->second;
        }
    }
    return image;
}

#pragma once

#include "tools/ArtImage.h"

#include <string>
#include <vector>

// Reads XPM3 pictures in C syntax: a header string "W H NCOLORS CPP", NCOLORS colour strings
// "<chars> c #RRGGBB" or "<chars> c None", then H row strings of W*CPP characters. The colour
// lines, in order, become the picture's palette; None becomes transparent.
class XpmReader {
public:
    static ArtImage Read(const std::string& text, const std::string& name);

private:
    struct Header {
        int width = 0;
        int height = 0;
        int colours = 0;
        int charsPerPixel = 0;
    };

    static std::vector<std::string> StringLiterals(const std::string& text, const std::string& name);
    static Header ParseHeader(const std::string& line, const std::string& name);
    static std::uint32_t ParseColour(const std::string& colourLine, const std::string& name, int line);
};

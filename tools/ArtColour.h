/*
 * Static helpers that read and build 0xAARRGGBB values and print them as text; any non-zero alpha
 * counts as opaque.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Helpers for 0xAARRGGBB colours as pictures hold them.
class ArtColour {
public:
    static bool IsOpaque(std::uint32_t argb) { return (argb >> 24) != 0; }
    static std::uint32_t Rgb(std::uint32_t argb) { return argb & 0xFFFFFFu; }
    static std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }
    static unsigned Red(std::uint32_t c) { return (c >> 16) & 0xFFu; }
    static unsigned Green(std::uint32_t c) { return (c >> 8) & 0xFFu; }
    static unsigned Blue(std::uint32_t c) { return c & 0xFFu; }

    // Transparent pixels print as None; otherwise 0xFF1A2B3C prints as #1A2B3C, seven characters
    // plus the terminator that fill text.
    static std::string Hex(std::uint32_t argb)
    {
        if (!IsOpaque(argb))
            return "None";
        char text[8];
        std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(Rgb(argb)));
        return text;
    }
};

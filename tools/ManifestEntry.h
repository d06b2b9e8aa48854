/*
 * Holds one manifest line after parsing and answers what its format implies: whether it is a
 * picture, whether it is an icon or cursor that carries a mask, and how many bits per pixel it
 * has.
 */
#pragma once

#include "tools/HotSpot.h"
#include "tools/PaletteSpec.h"

#include <string>

enum class OutputFormat { Bmp4, Bmp8, Bmp24, Ico8, Cur1, Cur8, Wav };

// One generated file: its name, size, format, palette and hot spot as the manifest states them.
struct ManifestEntry {
    std::string name;
    // The name up to its last dot.
    std::string stem;
    int width = 0;
    int height = 0;
    OutputFormat format = OutputFormat::Bmp8;
    PaletteSpec palette;
    HotSpot hotSpot;
    // The manifest line it came from.
    int line = 0;

    bool IsPicture() const { return format != OutputFormat::Wav; }
    bool IsIconOrCursor() const
    {
        return format == OutputFormat::Ico8 || format == OutputFormat::Cur1 || format == OutputFormat::Cur8;
    }
    int BitsPerPixel() const
    {
        switch (format) {
        case OutputFormat::Bmp4: return 4;
        case OutputFormat::Bmp24: return 24;
        case OutputFormat::Cur1: return 1;
        // A wav entry reports 16, the sample width WavWriter writes.
        case OutputFormat::Wav: return 16;
        // Bmp8, Ico8 and Cur8 take this branch.
        default: return 8;
        }
    }
};

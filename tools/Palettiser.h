#pragma once

#include "tools/ArtImage.h"
#include "tools/IndexedImage.h"
#include "tools/PaletteSpec.h"

#include <string>

// Reduces a picture to the palette its output format needs, or fails with the reason.
class Palettiser {
public:
    static IndexedImage Index(const ArtImage& image, const PaletteSpec& layout, const std::string& name);

private:
    static std::vector<std::uint32_t> BaseColours(const ArtImage& image, const PaletteSpec& layout,
                                                  const std::string& name);
    static void Pad(std::vector<std::uint32_t>& palette, const PaletteSpec& layout);
};

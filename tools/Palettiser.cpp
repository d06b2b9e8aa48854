/*
 * Turns an RGBA picture into an indexed one for the writers. Index first gathers the base colours,
 * which are the fixed list, the picture's declared palette, or the colours in the order the pixels
 * use them. It then makes room for black when any pixel is transparent, checks the count against
 * the palette size, fills the remaining entries with Pad, and maps each pixel to its index.
 * Transparent pixels all take black's index.
 */
#include "tools/Palettiser.h"

#include "tools/ArtColour.h"
#include "tools/ArtError.h"

#include <algorithm>

namespace {

constexpr std::uint32_t black = 0x000000u;

// A linear search, so the first of any duplicates wins; the result is -1 when the colour is
// absent.
int Find(const std::vector<std::uint32_t>& palette, std::uint32_t colour)
{
    const auto found = std::find(palette.begin(), palette.end(), colour);
    return found == palette.end() ? -1 : static_cast<int>(found - palette.begin());
}

void AddIfNew(std::vector<std::uint32_t>& palette, std::uint32_t colour)
{
    if (Find(palette, colour) < 0)
        palette.push_back(colour);
}

} // namespace

std::vector<std::uint32_t> Palettiser::BaseColours(const ArtImage& image, const PaletteSpec& layout,
                                                   const std::string& name)
{
    // A fixed list is returned unchanged and the pixels are not checked here; Index later rejects
    // any pixel whose colour is not in the list.
    if (!layout.fixedColours.empty())
        return layout.fixedColours;

    std::vector<std::uint32_t> palette;
    for (std::uint32_t entry : image.palette)
        if (ArtColour::IsOpaque(entry))
            AddIfNew(palette, ArtColour::Rgb(entry));
    // When the source declares a palette, every opaque pixel must use one of its colours.
    // Otherwise colours are collected in the order they are first met, top row first.
    const bool declared = !palette.empty();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            if (!ArtColour::IsOpaque(pixel))
                continue;
            if (declared && Find(palette, ArtColour::Rgb(pixel)) < 0)
                throw ArtError(name + ": colour " + ArtColour::Hex(pixel) + " at (" + std::to_string(x)
                               + "," + std::to_string(y) + ") is not in the picture's own palette");
            AddIfNew(palette, ArtColour::Rgb(pixel));
        }
    }
    return palette;
}

void Palettiser::Pad(std::vector<std::uint32_t>& palette, const PaletteSpec& layout)
{
    // Grey padding spreads a ramp from black to white over the missing entries: with 3 missing the
    // levels are 0, 127 and 255 (i * 255 / 2). A single missing entry is black, which also avoids
    // dividing by zero. Nothing is added when none are missing.
    const int missing = layout.size - static_cast<int>(palette.size());
    for (int i = 0; i < missing; ++i) {
        if (layout.padding == PalettePadding::Black || missing == 1) {
            palette.push_back(black);
            continue;
        }
        const std::uint32_t level = static_cast<std::uint32_t>(i * 255 / (missing - 1));
        palette.push_back(level << 16 | level << 8 | level);
    }
}

IndexedImage Palettiser::Index(const ArtImage& image, const PaletteSpec& layout, const std::string& name)
{
    std::vector<std::uint32_t> palette = BaseColours(image, layout, name);
    const bool hasTransparency = std::any_of(image.pixels.begin(), image.pixels.end(),
                                             [](std::uint32_t p) { return !ArtColour::IsOpaque(p); });
    // Black is added only when there is room. If the palette is already full without black, the
    // check below fails.
    if (hasTransparency && Find(palette, black) < 0 && static_cast<int>(palette.size()) < layout.size)
        palette.push_back(black);
    if (static_cast<int>(palette.size()) > layout.size)
        throw ArtError(name + ": " + std::to_string(palette.size()) + " colours, but its palette holds only "
                       + std::to_string(layout.size));
    // Looked up after black may have been added, so transparent pixels use black's first position,
    // whether it came from the source or was added here.
    const int transparentIndex = Find(palette, black);
    if (hasTransparency && transparentIndex < 0)
        throw ArtError(name + ": transparent pixels need black in the palette, and the palette is full");
    Pad(palette, layout);

    IndexedImage indexed;
    indexed.width = image.width;
    indexed.height = image.height;
    indexed.palette = palette;
    indexed.indices.reserve(image.pixels.size());
    indexed.transparent.reserve(image.pixels.size());
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.at(x, y);
            const bool clear = !ArtColour::IsOpaque(pixel);
            const int index = clear ? transparentIndex : Find(palette, ArtColour::Rgb(pixel));
            if (index < 0)
                throw ArtError(name + ": colour " + ArtColour::Hex(pixel) + " at (" + std::to_string(x) + ","
                               + std::to_string(y) + ") is not one of the palette's colours");
            indexed.indices.push_back(static_cast<std::uint8_t>(index));
            indexed.transparent.push_back(clear);
        }
    }
    return indexed;
}

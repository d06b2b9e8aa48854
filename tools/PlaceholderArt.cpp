#include "tools/PlaceholderArt.h"

#include "tools/ArtColour.h"

namespace {

constexpr std::uint32_t magenta = 0xFF00FFu;
constexpr std::uint32_t black = 0x000000u;

} // namespace

ArtImage PlaceholderArt::Make(const ManifestEntry& entry)
{
    const std::vector<std::uint32_t>& fixed = entry.palette.fixedColours;
    const std::uint32_t ink = ArtColour::Opaque(fixed.size() >= 1 ? fixed[0] : black);
    const std::uint32_t ground = ArtColour::Opaque(fixed.size() >= 2 ? fixed[1] : magenta);
    const bool masked = entry.IsIconOrCursor();

    ArtImage image(entry.width, entry.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool frame = x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1;
            // The diagonals scale x to the height, so on a 32x16 picture x = 10 lights row 5 (10 *
            // 16 / 32).
            const bool cross = x * image.height / image.width == y
                               || (image.width - 1 - x) * image.height / image.width == y;
            // Icons and cursors have their two top corners cut to transparent, in a small triangle
            // where the distance from the corner is below 4, so the mask has something to hide.
            const bool corner = masked && (x + y < 4 || (image.width - 1 - x) + y < 4);
            image.at(x, y) = corner ? 0u : (frame || cross) ? ink : ground;
        }
    }
    return image;
}

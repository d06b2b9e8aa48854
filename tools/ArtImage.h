#pragma once

#include <cstdint>
#include <vector>

// A picture as the art compiler sees it, whether it came from an .xpm file or a recipe.
// Pixels are 0xAARRGGBB, row-major, top row first. Alpha 0 means transparent (it becomes the
// AND mask of icons and cursors); any other alpha means opaque. A new image is all transparent.
struct ArtImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Optional palette order (0xAARRGGBB) for indexed outputs. When empty, colours are numbered
    // in the order they first appear, scanning rows top to bottom.
    std::vector<std::uint32_t> palette;

    ArtImage(int w, int h)
        : width(w), height(h), pixels(static_cast<std::size_t>(w > 0 ? w : 0) * (h > 0 ? h : 0), 0u)
    {
    }

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

#pragma once

// A control's place on the game window in pixels from the client area's top-left, as both skins
// lay it out.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

#pragma once

#include <cstdint>

// The painter's colours: channels from 0 to 1 as floats, so shading and blending keep their
// fractions until a finished pixel is rounded to 8 bits.
class PaintColour {
public:
    struct Rgb {
        float r = 0;
        float g = 0;
        float b = 0;
    };

    static Rgb Hex(std::uint32_t rgb);
    static Rgb Mix(Rgb a, Rgb b, float t);
    static Rgb Scale(Rgb a, float k);
};

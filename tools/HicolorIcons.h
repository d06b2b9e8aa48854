#pragma once

#include "tools/ArtImage.h"

#include <string>
#include <vector>

// The program icon at every size of the hicolor theme, drawn without blur: pixel art stays pixel
// art. Each size takes the drawing and whole-number factor that fill most of it, with every
// source pixel becoming a k x k block, centred on a transparent ground. Smaller drawings of their
// own (24 and 16 px) fill the sizes the 32 px icon cannot reach by whole steps.
class HicolorIcons {
public:
    static const std::vector<int>& Sizes();

    struct Step {
        int drawing = -1; // index into the drawings
        int factor = 0;
        int offset = 0; // left and top margin
    };

    // Among square drawings, the one and factor that cover the most of `size`; on a tie the larger
    // drawing, which keeps more of its own detail.
    static Step Choose(const std::vector<ArtImage>& drawings, int size);
    static ArtImage Render(const std::vector<ArtImage>& drawings, int size);

    // Writes <outputDir>/<N>x<N>/apps/<iconName>.png for every size.
    static void WriteAll(const std::vector<ArtImage>& drawings, const std::string& iconName,
                         const std::string& outputDir);
};

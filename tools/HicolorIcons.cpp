/*
 * Renders square drawings at a fixed list of icon sizes and saves each as a PNG under
 * <size>x<size>/apps. For each size Choose picks the drawing whose whole-number enlargement covers
 * the most of the icon, and Render repeats its pixels by that factor, centred on a transparent
 * square.
 */
#include "tools/HicolorIcons.h"

#include "tools/ArtError.h"

#include <QImage>

#include <filesystem>

const std::vector<int>& HicolorIcons::Sizes()
{
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

HicolorIcons::Step HicolorIcons::Choose(const std::vector<ArtImage>& drawings, int size)
{
    Step best;
    int bestCovered = 0;
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const ArtImage& drawing = drawings[i];
        if (drawing.width != drawing.height || drawing.width <= 0)
            throw ArtError("icon drawings must be square; one is " + std::to_string(drawing.width) + "x"
                           + std::to_string(drawing.height));
        const int factor = size / drawing.width;
        const int covered = factor * drawing.width;
        const bool larger = best.drawing >= 0 && drawing.width > drawings[best.drawing].width;
        // Factor 0 means the drawing is wider than the icon, so it is never chosen; ties in
        // coverage go to the larger drawing. With drawings of 16 and 24 at size 48 both cover 48
        // and 24 wins with factor 2; at size 22 only 16 fits, with offset (22 - 16) / 2 = 3.
        if (factor > 0 && (covered > bestCovered || (covered == bestCovered && larger))) {
            best = {static_cast<int>(i), factor, (size - covered) / 2};
            bestCovered = covered;
        }
    }
    if (best.drawing < 0)
        throw ArtError("no icon drawing fits in " + std::to_string(size) + "x" + std::to_string(size));
    return best;
}

ArtImage HicolorIcons::Render(const std::vector<ArtImage>& drawings, int size)
{
    const Step step = Choose(drawings, size);
    const ArtImage& drawing = drawings[step.drawing];
    ArtImage icon(size, size);
    for (int y = 0; y < drawing.height * step.factor; ++y)
        for (int x = 0; x < drawing.width * step.factor; ++x) {
            const std::uint32_t pixel = drawing.at(x / step.factor, y / step.factor);
            // Transparent is transparent black, so a reader finds no stray colour behind the mask.
            icon.at(step.offset + x, step.offset + y) = (pixel >> 24) == 0 ? 0u : (pixel | 0xFF000000u);
        }
    return icon;
}

void HicolorIcons::WriteAll(const std::vector<ArtImage>& drawings, const std::string& iconName,
                            const std::string& outputDir)
{
    for (int size : Sizes()) {
        const ArtImage icon = Render(drawings, size);
        QImage image(size, size, QImage::Format_ARGB32);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.setPixel(x, y, icon.at(x, y));
        const std::string folder = outputDir + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/" + iconName + ".png";
        if (!image.save(QString::fromStdString(path), "PNG"))
            throw ArtError("cannot write " + path);
    }
}

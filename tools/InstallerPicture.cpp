#include "tools/InstallerPicture.h"

#include "tools/ArtError.h"

#include <string>

ArtImage InstallerPicture::Compose(const ArtImage& face)
{
    if (face.width > kWidth || face.height > kHeight)
        throw ArtError("a face of " + std::to_string(face.width) + "x" + std::to_string(face.height)
                       + " does not fit the installer's picture");
    // The face's corner lies outside the egg: the strip takes that colour, so the egg stands
    // alone on it.
    const std::uint32_t surround = 0xFF000000u | face.at(0, 0);
    ArtImage picture(kWidth, kHeight);
    for (std::uint32_t& pixel : picture.pixels)
        pixel = surround;
    const int left = (kWidth - face.width) / 2;
    const int top = (kHeight - face.height) / 2;
    for (int y = 0; y < face.height; ++y) {
        for (int x = 0; x < face.width; ++x) {
            const std::uint32_t pixel = face.at(x, y);
            if ((pixel >> 24) != 0)
                picture.at(left + x, top + y) = pixel;
        }
    }
    return picture;
}

#pragma once

#include "pet/core/ArtSurfaces.h"
#include "pet/core/DibFile.h"
#include "pet/core/PetColours.h"
#include "pet/gdi/Surface.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The art as the Win32 skin's art store reads it from the program's resources, read here from the
// art compiler's files with the same reader: the same pixels, palette entries included.
class ArtFiles : public ArtSurfaces {
public:
    explicit ArtFiles(const std::string& folder)
    {
        static constexpr std::array<const char*, kCount> kNames{
            "face",     "small_up", "small_down", "button_up", "button_down", "nibbet_right", "nibbet_left", "fat_left",
            "fat_right", "gun",     "glove",      "candy",     "poop",        "scratch",      "zibble"};
        surfaces.reserve(kCount);
        for (const char* name : kNames)
            surfaces.push_back(Load(folder + "/" + name + ".bmp"));
    }

    // Whether every picture was read.
    bool Complete() const { return complete; }

    const gdi::Surface& Surface(PetPicture picture) const override { return surfaces[static_cast<std::size_t>(picture)]; }

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(PetPicture::Zibble) + 1;

    gdi::Surface Load(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const DibFile::Image image = DibFile::ReadBitmap(bytes);
        if (image.IsNull()) {
            complete = false;
            return gdi::Surface(1, 1, gdi::PixelFormat::Colour, PetColours::kStage);
        }
        gdi::Surface surface(image.width, image.height);
        std::uint32_t* bits = surface.Bits();
        // The reader's words are 0xAARRGGBB; the surface keeps 0x00BBGGRR.
        for (const std::uint32_t word : image.pixels)
            *bits++ = gdi::Surface::kOpaqueByte | ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
        return surface;
    }

    std::vector<gdi::Surface> surfaces; // by PetPicture
    bool complete = true;
};

#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A look of the stage kept as a file between the two skins' tests: a binary PPM, which both read
// and write without a library.
namespace LookFile {

// Pixels row by row, top first, each 0x00RRGGBB.
struct Look {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

inline bool Write(const std::string& path, const Look& look)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", look.width, look.height);
    std::vector<unsigned char> bytes;
    bytes.reserve(look.pixels.size() * 3);
    for (const std::uint32_t pixel : look.pixels) {
        bytes.push_back(static_cast<unsigned char>(pixel >> 16));
        bytes.push_back(static_cast<unsigned char>(pixel >> 8));
        bytes.push_back(static_cast<unsigned char>(pixel));
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// An empty look where the file is missing or not one that Write makes.
inline Look Read(const std::string& path)
{
    Look look;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return look;
    int width = 0;
    int height = 0;
    int maximum = 0;
    if (std::fscanf(file, "P6 %d %d %d", &width, &height, &maximum) == 3 && maximum == 255 && std::fgetc(file) == '\n'
        && width > 0 && height > 0) {
        std::vector<unsigned char> bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        if (std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size()) {
            look.width = width;
            look.height = height;
            for (std::size_t i = 0; i < bytes.size(); i += 3)
                look.pixels.push_back((std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2]);
        }
    }
    std::fclose(file);
    return look;
}

} // namespace LookFile

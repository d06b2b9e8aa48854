#pragma once

#include "tools/Bytes.h"

#include <cstdint>

// An icon file's one image as a Windows program carries it: the image itself as an icon resource
// (RT_ICON) with a number of its own, and an icon group (RT_GROUP_ICON) that names it by that
// number. A resource script names the two files, so the numbers are the ones we choose.
class IconResource {
public:
    struct Parts {
        Bytes group;
        Bytes image;
    };

    static Parts Split(const Bytes& iconFile, std::uint16_t imageId);
};

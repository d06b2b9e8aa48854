#pragma once

#include "pet/core/PetPicture.h"

namespace gdi {
class Surface;
}

// The art as surfaces of the raster layer, which the rules copy from through device contexts.
// The raster layer only reads them.
class ArtSurfaces {
public:
    virtual ~ArtSurfaces() = default;
    // The picture's pixels; the surface lives as long as the art.
    virtual const gdi::Surface& Surface(PetPicture picture) const = 0;
};

#pragma once

#include "pet/core/ArtSurfaces.h"
#include "pet/core/PetPicture.h"
#include "pet/gdi/Surface.h"

#include <windows.h>

#include <cstddef>
#include <vector>

// The pet's pictures, read from the program's resources into surfaces of the raster layer, so the
// window composes them exactly as the Linux window does; and the icon and the click cursor.
class ArtStore : public ArtSurfaces {
public:
    using Picture = PetPicture;
    static constexpr std::size_t kCount = 15;

    explicit ArtStore(HINSTANCE instance);

    const gdi::Surface& Surface(Picture picture) const override { return surfaces[static_cast<std::size_t>(picture)]; }
    HICON ProgramIcon() const { return icon; }
    HICON SmallIcon() const { return smallIcon; }
    HCURSOR ClickCursor() const { return cursor; }

    // A picture read from the program's resources as it is stored, or a stage-coloured stand-in
    // of the size given when it cannot be read.
    static gdi::Surface Load(HINSTANCE instance, int resource, int width, int height);

private:
    std::vector<gdi::Surface> surfaces; // by Picture
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
};

#pragma once

#include "tools/ArtImage.h"
#include "tools/ManifestEntry.h"

// Stands in for a picture whose source is not written yet: the right size and format, a frame
// and a cross, so it is plainly not the real art.
class PlaceholderArt {
public:
    static ArtImage Make(const ManifestEntry& entry);
};

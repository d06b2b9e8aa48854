#pragma once

namespace sim {

// The hidden picture boxes of the window's art store that the rules copy pictures from.
// The rules name a picture by its holder; the stage owns the actual image.
enum class PictureHolder {
    NibbetGfx0, // normal pet facing left (36 x 52 px)
    NibbetGfx1, // normal pet facing right (36 x 52 px); also the pet's designed picture
    NibbetFat0, // fat pet facing left (50 x 52 px)
    NibbetFat1, // fat pet facing right (50 x 52 px)
    Gun,        // armed pet facing left (60 x 52 px)
};

} // namespace sim

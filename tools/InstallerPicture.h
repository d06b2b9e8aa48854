#pragma once

#include "tools/ArtImage.h"

// The picture on the Windows installer's first and last pages: the pet's face, the egg the user
// will see on the desktop, standing on the face's own surround in the tall strip (164 x 314) that
// the installer keeps for it.
class InstallerPicture {
public:
    static constexpr int kWidth = 164;
    static constexpr int kHeight = 314;

    static ArtImage Compose(const ArtImage& face);
};

#pragma once

#include "pet/core/PetPicture.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>

// Every picture the pet window shows, read once from the art library's resources. A picture
// that is missing comes back as a plain block of its designed size, so the window keeps its
// layout even in a build without art.
class ArtStore {
public:
    using Picture = PetPicture;
    // Every picture but the last, Zibble, which only the Windows about box shows.
    static constexpr std::size_t kCount = static_cast<std::size_t>(Picture::Zibble);

    ArtStore();

    const QImage& Image(Picture picture) const { return images[Index(picture)]; }
    const QPixmap& Pixmap(Picture picture) const { return pixmaps[Index(picture)]; }
    const QIcon& ProgramIcon() const { return icon; }
    const QCursor& ClickCursor() const { return clickCursor; }

private:
    static constexpr std::size_t Index(Picture picture) { return static_cast<std::size_t>(picture); }

    std::array<QImage, kCount> images;
    std::array<QPixmap, kCount> pixmaps;
    QIcon icon;
    QCursor clickCursor;
};

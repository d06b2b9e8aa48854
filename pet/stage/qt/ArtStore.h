#pragma once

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
    enum class Picture {
        Face,        // P1, the window's face, 140 x 170
        SmallUp,     // P3, QUIT and RESET released
        SmallDown,   // P4, pressed
        ButtonUp,    // P5, the care buttons released
        ButtonDown,  // P6, pressed
        NibbetRight, // P7
        NibbetLeft,  // P8
        FatLeft,     // P9
        FatRight,    // P10
        Gun,         // P11
        Glove,       // P12
        Candy,       // P13
        Poop,        // P14
        Scratch,     // P15, the death overlay
        Count
    };

    ArtStore();

    const QImage& Image(Picture picture) const { return images[Index(picture)]; }
    const QPixmap& Pixmap(Picture picture) const { return pixmaps[Index(picture)]; }
    const QIcon& ProgramIcon() const { return icon; }
    const QCursor& ClickCursor() const { return clickCursor; }

private:
    static constexpr std::size_t Index(Picture picture) { return static_cast<std::size_t>(picture); }
    static constexpr std::size_t kCount = static_cast<std::size_t>(Picture::Count);

    std::array<QImage, kCount> images;
    std::array<QPixmap, kCount> pixmaps;
    QIcon icon;
    QCursor clickCursor;
};

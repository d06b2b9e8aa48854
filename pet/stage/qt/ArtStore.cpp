/*
 * Loads each picture listed in kFiles at the index of its Picture value. Each one is read with the
 * shared reader first, then with Qt's BMP reader. If both fail, it becomes a block of the stage
 * colour at the size listed. The icon and the click cursor are read the same way, falling back to
 * Qt's readers.
 */
#include "pet/stage/qt/ArtStore.h"

#include "pet/stage/qt/DibImage.h"
#include "pet/stage/qt/StageColours.h"

#include <QBitmap>
#include <QFile>

namespace {

struct PictureFile {
    const char* resource;
    QSize size;
};

// The constructor reads only the first kCount entries, in the order of the Picture values, so the
// list must follow that order.
constexpr std::array<PictureFile, 14> kFiles{{
    {":/pet/face.bmp", {140, 170}},
    {":/pet/small_up.bmp", {10, 10}},
    {":/pet/small_down.bmp", {10, 10}},
    {":/pet/button_up.bmp", {16, 16}},
    {":/pet/button_down.bmp", {16, 16}},
    {":/pet/nibbet_right.bmp", {36, 52}},
    {":/pet/nibbet_left.bmp", {36, 52}},
    {":/pet/fat_left.bmp", {50, 52}},
    {":/pet/fat_right.bmp", {50, 52}},
    {":/pet/gun.bmp", {60, 52}},
    {":/pet/glove.bmp", {33, 15}},
    {":/pet/candy.bmp", {17, 24}},
    {":/pet/poop.bmp", {17, 17}},
    {":/pet/scratch.bmp", {46, 62}},
}};

QByteArray ResourceBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage Load(const PictureFile& file)
{
    const QString path = QString::fromLatin1(file.resource);
    QImage image = DibImage::ReadBitmap(ResourceBytes(path));
    if (image.isNull())
        image = QImage(path, "BMP");
    if (image.isNull()) {
        image = QImage(file.size, QImage::Format_RGB32);
        image.fill(StageColours::Stage);
    }
    // Whichever branch produced the image, it leaves here as RGB32.
    return image.convertToFormat(QImage::Format_RGB32);
}

QPixmap LoadIcon(const QString& path, const char* format)
{
    const QImage image = DibImage::ReadIcon(ResourceBytes(path));
    // A null result from the shared reader falls back to Qt reading the resource in the given
    // format.
    return image.isNull() ? QPixmap(path, format) : QPixmap::fromImage(image);
}

// The hot spot is fixed by the art at (3, 0).
QCursor LoadClickCursor()
{
    const QPixmap pixmap = LoadIcon(QStringLiteral(":/pet/click.cur"), "CUR");
    if (pixmap.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(pixmap, 3, 0);
}

} // namespace

ArtStore::ArtStore()
{
    for (std::size_t i = 0; i < kCount; ++i) {
        images[i] = Load(kFiles[i]);
        // Each pixmap is made from the image just loaded, so the two arrays hold the same picture
        // at every index.
        pixmaps[i] = QPixmap::fromImage(images[i]);
    }
    // From a pixmap rather than a file name, which would load Qt's icon engine plugins.
    icon = QIcon(LoadIcon(QStringLiteral(":/pet/quibblon.ico"), "ICO"));
    clickCursor = LoadClickCursor();
}

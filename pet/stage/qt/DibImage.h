#pragma once

#include <QByteArray>
#include <QImage>

// The pet's art files read by the shared reader (core/DibFile.h) as Qt images. Qt reads them too,
// but to read icons and cursors it first loads every image plugin installed (libjpeg with them),
// which costs the start-up about a millisecond. A file of any other kind gives a null image.
namespace DibImage {

// An opaque RGB32 image.
QImage ReadBitmap(const QByteArray& file);
// An ARGB32 image, transparent where the mask is set.
QImage ReadIcon(const QByteArray& file);

} // namespace DibImage

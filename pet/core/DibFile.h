#pragma once

#include <QByteArray>
#include <QImage>

// Reads the pet's own art files, written by the art compiler: uncompressed Windows bitmaps (1, 4,
// 8 or 24 bits per pixel) and icons and cursors holding one such bitmap with its mask. Qt reads
// them too, but to read icons and cursors it first loads every image plugin installed (libjpeg
// with them), which costs the start-up about a millisecond. A file of any other kind gives a null
// image, and the caller lets Qt read it.
namespace DibFile {

// An opaque RGB32 image.
QImage ReadBitmap(const QByteArray& file);
// An ARGB32 image, transparent where the mask is set.
QImage ReadIcon(const QByteArray& file);

} // namespace DibFile

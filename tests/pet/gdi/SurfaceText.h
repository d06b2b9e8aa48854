#pragma once

#include "pet/gdi/Surface.h"

#include <QString>
#include <QStringList>

// Small pictures written as rows of characters, so a test table shows the pixels it expects.
namespace SurfaceText {

// '.' white, '#' black, R G B red green blue, Y C M yellow cyan magenta, S stage grey, I ink.
gdi::ColorRef ColourOf(QChar symbol);
QChar SymbolOf(gdi::ColorRef colour);

gdi::Surface Make(const QStringList& rows, gdi::PixelFormat format = gdi::PixelFormat::Colour);
QStringList Rows(const gdi::Surface& surface);

} // namespace SurfaceText

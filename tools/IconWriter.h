#pragma once

#include "tools/Bytes.h"
#include "tools/HotSpot.h"
#include "tools/IndexedImage.h"

enum class IconKind { Icon = 1, Cursor = 2 };

// Icon and cursor files holding one image: a directory with one entry, then the image as a
// bitmap info header (height doubled), palette, XOR rows and the 1-bit AND mask, all bottom-up.
class IconWriter {
public:
    static Bytes Write(const IndexedImage& image, IconKind kind, int bitsPerPixel, HotSpot hotSpot = {});

private:
    static void PutMaskRows(Bytes& out, const IndexedImage& image);
};

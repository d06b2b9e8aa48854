/*
 * Shows a caller-owned surface at the item's place and copies only the part inside the clip. The
 * constructor places the item at (0, 0) at the picture's own size.
 */
#include "pet/stage/win32/ScenePicture.h"

#include "pet/stage/win32/PixelCopy.h"
#include "pet/stage/win32/Rects.h"

#include "pet/gdi/Surface.h"

ScenePicture::ScenePicture(const gdi::Surface& shown)
    : picture(&shown)
{
    place = Rects::At(0, 0, shown.width(), shown.height());
}

void ScenePicture::Draw(gdi::Surface& target, int originX, int originY, const gdi::Rect& clip) const
{
    const gdi::Rect part = Rects::Intersected(place, clip);
    if (Rects::IsEmpty(part))
        return;
    // The source corner is the visible part's offset within the item; the target corner adds the
    // stage origin.
    PixelCopy::Copy(*picture, part.left - place.left, part.top - place.top, target, originX + part.left,
                    originY + part.top, part.right - part.left, part.bottom - part.top);
}

#pragma once

#include "pet/core/SceneNode.h"
#include "pet/gdi/GdiTypes.h"

namespace gdi {
class Surface;
}

// One control on the stage as the Win32 window draws it: a place in stage pixels, shown or
// hidden, and a way to draw itself into a picture of the whole window. Not a window of its own:
// the stage is one picture, so a moving pet costs one copy of the pixels it touched.
class SceneItem : public SceneNode {
public:

    gdi::Rect Place() const { return place; }
    int X() const { return place.left; }
    int Y() const { return place.top; }
    int Width() const { return place.right - place.left; }
    int Height() const { return place.bottom - place.top; }
    bool Shown() const { return shown; }

    // Draws the item's pixels that lie inside `clip` (stage pixels) into `target`, where the
    // stage's top-left corner is at (originX, originY).
    virtual void Draw(gdi::Surface& target, int originX, int originY, const gdi::Rect& clip) const = 0;

protected:
    friend class StageScene;
    gdi::Rect place;
    bool shown = true;
};

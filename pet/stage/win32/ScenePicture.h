#pragma once

#include "pet/stage/win32/SceneItem.h"

// A borderless picture box on the stage (the pet, the glove, the candy, a dropping): it shows its
// picture at the picture's own size and takes that size.
class ScenePicture : public SceneItem {
public:
    // The picture stays owned by the caller and must outlive the item.
    explicit ScenePicture(const gdi::Surface& picture);

    const gdi::Surface& Picture() const { return *picture; }

    void Draw(gdi::Surface& target, int originX, int originY, const gdi::Rect& clip) const override;

private:
    friend class StageScene;
    const gdi::Surface* picture = nullptr;
};

#pragma once

#include "pet/stage/qt/SceneItem.h"

#include <QImage>
#include <QPixmap>

// A borderless picture box on the stage (the pet, the glove, the candy, a dropping): it shows its
// picture at the picture's own size and takes that size.
class ScenePicture : public SceneItem {
public:
    explicit ScenePicture(StageScene& stage, const QPixmap& picture = QPixmap());

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture; }

    void Paint(QPainter& painter) const override;
    const QImage* OpaquePixels() const override { return pixels.isNull() ? nullptr : &pixels; }

private:
    QPixmap picture;
    QImage pixels; // the picture's own pixels (shared, not copied) when they are opaque RGB32
};

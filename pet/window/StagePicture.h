#pragma once

#include "StageItem.h"

#include <QPixmap>

// A borderless picture box on the stage (the pet, the glove, the candy, a dropping): it shows its
// picture at the picture's own size and takes that size.
class StagePicture : public StageItem {
public:
    explicit StagePicture(StageBox& stage, const QPixmap& picture = QPixmap());

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture; }

    void Paint(QPainter& painter) const override;

private:
    QPixmap picture;
};

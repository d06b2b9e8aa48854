#include "stage/StagePicture.h"

#include <QPainter>

StagePicture::StagePicture(StageBox& stage, const QPixmap& picture)
    : StageItem(stage)
{
    SetPicture(picture);
}

void StagePicture::SetPicture(const QPixmap& newPicture)
{
    // The same picture again (a pet turning to the side it already faces) changes no pixel.
    if (newPicture.cacheKey() == picture.cacheKey() && !picture.isNull())
        return;
    picture = newPicture;
    const QImage image = picture.toImage();
    const bool opaque = image.format() == QImage::Format_RGB32 && image.devicePixelRatio() == 1.0;
    pixels = opaque ? image : QImage();
    ContentChanged();
    resize(picture.size());
    ContentChanged();
}

void StagePicture::Paint(QPainter& painter) const
{
    painter.drawPixmap(pos(), picture);
}

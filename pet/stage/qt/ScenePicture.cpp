#include "pet/stage/qt/ScenePicture.h"

#include <QPainter>

ScenePicture::ScenePicture(StageScene& stage, const QPixmap& picture)
    : SceneItem(stage)
{
    SetPicture(picture);
}

void ScenePicture::SetPicture(const QPixmap& newPicture)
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

void ScenePicture::Paint(QPainter& painter) const
{
    painter.drawPixmap(pos(), picture);
}

/*
 * Paints the bubble's outline image and then its label at the bubble's position, clipped to the
 * bubble. The label reports the areas it changes through ContentChanged.
 */
#include "StageBubble.h"

#include "gdi/Surface.h"

#include <QPainter>

StageBubble::StageBubble(StageBox& stage, const gdi::Surface& drawing)
    : StageItem(stage)
    // The surface's 0x00BBGGRR words are R, G, B, X bytes in memory.
    , drawingImage(reinterpret_cast<const uchar*>(drawing.Bits()), drawing.width(), drawing.height(),
                   drawing.width() * 4, QImage::Format_RGBX8888)
    , label([this](const QRect& area) { ContentChanged(area); })
{
    resize(drawingImage.size());
}

void StageBubble::Paint(QPainter& painter) const
{
    // Save and restore keep the added clip from reaching items painted afterwards.
    painter.save();
    painter.setClipRect(geometry(), Qt::IntersectClip);
    painter.drawImage(pos(), drawingImage);
    label.Paint(painter, pos());
    painter.restore();
}

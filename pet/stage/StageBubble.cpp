/*
 * Shows the speech bubble as a drawing surface with a label over it, both clipped to the item's
 * area. The surface is turned into an image only at the first paint after DrawingChanged, so many
 * drawing calls between two paints cost one conversion.
 */
#include "stage/StageBubble.h"

#include "gdi/Surface.h"

#include <QPainter>

StageBubble::StageBubble(StageBox& stage, const gdi::Surface& drawing)
    : StageItem(stage)
    , drawing(drawing)
    , label([this](const QRect& area) { ContentChanged(area); })
{
    resize(QSize(drawing.width(), drawing.height()));
    DrawingChanged();
}

void StageBubble::DrawingChanged()
{
    drawingStale = true;
    ContentChanged();
}

void StageBubble::Paint(QPainter& painter) const
{
    if (drawingStale) {
        // The surface's 0x00BBGGRR words are R, G, B, X bytes in memory.
        const QImage shared(reinterpret_cast<const uchar*>(drawing.Bits()), drawing.width(), drawing.height(),
                            drawing.width() * 4, QImage::Format_RGBX8888);
        // The copy is needed because shared only wraps the surface's memory, which later drawing
        // changes.
        drawingImage = shared.convertToFormat(QImage::Format_RGB32);
        drawingStale = false;
    }
    painter.save();
    // The clip keeps the label's text from spilling past the bubble's edge.
    painter.setClipRect(geometry(), Qt::IntersectClip);
    painter.drawImage(pos(), drawingImage);
    label.Paint(painter, pos());
    painter.restore();
}

/*
 * Draws the bubble's persistent drawing and its speech label as one stage item, turning the
 * surface's pixels into a display image only on the first paint after a reported change.
 */
#include "pet/stage/qt/SceneBubble.h"

#include "pet/gdi/Surface.h"

#include <QPainter>

SceneBubble::SceneBubble(StageScene& stage, const gdi::Surface& drawing)
    : SceneItem(stage)
    , drawing(drawing)
    , label([this](const QRect& area) { ContentChanged(area); })
{
    // The item takes the surface's size, so the clip in Paint keeps the label within the drawing.
    resize(QSize(drawing.width(), drawing.height()));
    DrawingChanged();
}

void SceneBubble::DrawingChanged()
{
    drawingStale = true;
    ContentChanged();
}

void SceneBubble::Paint(QPainter& painter) const
{
    if (drawingStale) {
        // The surface's 0x00BBGGRR words are R, G, B, X bytes in memory.
        const QImage shared(reinterpret_cast<const uchar*>(drawing.Bits()), drawing.width(), drawing.height(),
                            drawing.width() * 4, QImage::Format_RGBX8888);
        // The conversion copies, so later drawing into the surface shows only after the next
        // DrawingChanged.
        drawingImage = shared.convertToFormat(QImage::Format_RGB32);
        drawingStale = false;
    }
    painter.save();
    painter.setClipRect(geometry(), Qt::IntersectClip);
    painter.drawImage(pos(), drawingImage);
    label.Paint(painter, pos());
    painter.restore();
}

#pragma once

#include "SpeakLabel.h"
#include "StageItem.h"

#include <QImage>

namespace gdi {
class Surface;
}

// picBubble: a picture box on the stage with a persistent drawing (the outline the rules draw)
// and the label lblSpeak inside it, clipped to the bubble.
class StageBubble : public StageItem {
public:
    // The surface stays owned by the caller and must outlive the bubble.
    StageBubble(StageBox& stage, const gdi::Surface& drawing);

    SpeakLabel& Label() { return label; }
    const SpeakLabel& Label() const { return label; }
    // The drawing was changed through its device context.
    void DrawingChanged() { ContentChanged(); }

    void Paint(QPainter& painter) const override;

private:
    QImage drawingImage; // the surface's pixels, shared without a copy
    SpeakLabel label;
};

#pragma once

#include "pet/stage/qt/SpeakLabel.h"
#include "pet/stage/qt/SceneItem.h"

#include <QImage>

namespace gdi {
class Surface;
}

// picBubble: a picture box on the stage with a persistent drawing (the outline the rules draw)
// and the label lblSpeak inside it, clipped to the bubble.
class SceneBubble : public SceneItem {
public:
    // The surface stays owned by the caller and must outlive the bubble.
    SceneBubble(StageScene& stage, const gdi::Surface& drawing);

    SpeakLabel& Label() { return label; }
    const SpeakLabel& Label() const { return label; }
    // The drawing was changed through its device context.
    void DrawingChanged();

    void Paint(QPainter& painter) const override;

private:
    const gdi::Surface& drawing;
    // The surface's pixels in the display's own format, copied when first drawn after a change:
    // the rules draw through the device context after asking for it.
    mutable QImage drawingImage;
    mutable bool drawingStale = true;
    SpeakLabel label;
};

#pragma once

#include "pet/stage/win32/SceneItem.h"

#include <string>

// picBubble: a picture box on the stage with a persistent drawing (the outline the rules draw)
// and the label lblSpeak inside it, which sizes itself to its text and is clipped to the bubble.
class SceneBubble : public SceneItem {
public:
    // The drawing stays owned by the caller and must outlive the item.
    explicit SceneBubble(const gdi::Surface& drawing);

    const std::string& SpeakText() const { return text; }
    // lblSpeak's place and size, in bubble pixels.
    gdi::Rect SpeakPlace() const;

    void Draw(gdi::Surface& target, int originX, int originY, const gdi::Rect& clip) const override;

private:
    friend class StageScene;
    const gdi::Surface& drawing;
    std::string text = "YES";
    int speakX = 0;
    int speakY = 0;
};

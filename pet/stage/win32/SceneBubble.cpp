/*
 * Draws the speech bubble. It copies the visible part of the caller's outline drawing, blanks the
 * label's rectangle inside that part in the stage colour, then draws the text in ink. The label's
 * rectangle is worked out on every draw from speakX, speakY and the text's glyph width, so new
 * text resizes it at the next draw.
 */
#include "pet/stage/win32/SceneBubble.h"

#include "pet/stage/win32/PixelCopy.h"
#include "pet/stage/win32/Rects.h"

#include "pet/core/PetColours.h"
#include "pet/core/PixelGlyphs.h"
#include "pet/core/SpeechLabel.h"
#include "pet/gdi/Surface.h"

#include <string_view>

namespace {

bool Inside(const gdi::Rect& clip, int x, int y)
{
    return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
}

// The speech font's glyphs with their top-left corner at (x, y), only inside `clip`.
void DrawSpeech(gdi::Surface& target, int x, int y, std::string_view text, const gdi::Rect& clip)
{
    // Characters are passed to the glyph walker unchanged; each inked pixel outside `clip` is
    // dropped.
    PixelGlyphs::ForEachInk(text, x, y, [](char character) { return character; }, [&](int inkX, int inkY) {
        if (Inside(clip, inkX, inkY))
            target.SetPixel(inkX, inkY, PetColours::kInk);
    });
}

} // namespace

SceneBubble::SceneBubble(const gdi::Surface& bubbleDrawing)
    : drawing(bubbleDrawing)
{
    place = Rects::At(0, 0, drawing.width(), drawing.height());
}

gdi::Rect SceneBubble::SpeakPlace() const
{
    return Rects::At(speakX, speakY, SpeechLabel::Width(PixelGlyphs::TextWidth(text)), SpeechLabel::Height());
}

void SceneBubble::Draw(gdi::Surface& target, int originX, int originY, const gdi::Rect& clip) const
{
    const gdi::Rect part = Rects::Intersected(place, clip);
    if (Rects::IsEmpty(part))
        return;
    // The source offset is the visible part's position inside the bubble; the destination adds the
    // stage origin.
    PixelCopy::Copy(drawing, part.left - place.left, part.top - place.top, target, originX + part.left,
                    originY + part.top, part.right - part.left, part.bottom - part.top);

    // The label, in target pixels, inside the part of the bubble being drawn.
    const gdi::Rect targetPart = Rects::Moved(part, originX, originY);
    // SpeakPlace is in bubble pixels, so the bubble's place and the origin move it into target
    // pixels. For example, bubble left 10, originX 4 and speakX 3 give label.left 17.
    const gdi::Rect label = Rects::Moved(SpeakPlace(), originX + place.left, originY + place.top);
    const gdi::Rect labelPart = Rects::Intersected(label, targetPart);
    for (int y = labelPart.top; y < labelPart.bottom; ++y) {
        for (int x = labelPart.left; x < labelPart.right; ++x)
            target.SetPixel(x, y, PetColours::kStage);
    }
    // The glyphs are clipped to the drawn part of the bubble, not to the label's rectangle.
    DrawSpeech(target, label.left + SpeechLabel::kLeftMargin, label.top + SpeechLabel::kTopMargin, text, targetPart);
}

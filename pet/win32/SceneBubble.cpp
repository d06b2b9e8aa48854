/*
 * Draws the speech bubble on the stage: a fixed drawing copied at its own size, with a label of
 * speech text laid over it. Draw copies only the part of the bubble inside the clip, then clears
 * the label's box to the stage colour and draws the text, both limited to that same part.
 * SpeakPlace sizes the label from the text's width and the font's height plus margins, at speakX
 * and speakY in bubble pixels.
 */
#include "SceneBubble.h"

#include "PetInk.h"
#include "PixelCopy.h"
#include "Rects.h"
#include "SpeechFont.h"

#include "gdi/Surface.h"

SceneBubble::SceneBubble(const gdi::Surface& bubbleDrawing)
    : drawing(bubbleDrawing)
{
    // The bubble sits at its parent's origin and takes the size of its drawing.
    place = Rects::At(0, 0, drawing.width(), drawing.height());
}

gdi::Rect SceneBubble::SpeakPlace() const
{
    // For "HI" the text is 3 + 1 + 3 = 7 pixels wide, so the box is 7 pixels plus both side
    // margins wide, and 5 pixels plus both vertical margins tall.
    return Rects::At(speakX, speakY, kLeftMargin + SpeechFont::TextWidth(text) + kRightMargin,
                     kTopMargin + SpeechFont::kGlyphHeight + kBottomMargin);
}

void SceneBubble::Draw(gdi::Surface& target, int originX, int originY, const gdi::Rect& clip) const
{
    const gdi::Rect part = Rects::Intersected(place, clip);
    // With no part of the bubble inside the clip, neither the drawing nor the label is touched.
    if (Rects::IsEmpty(part))
        return;
    PixelCopy::Copy(drawing, part.left - place.left, part.top - place.top, target, originX + part.left,
                    originY + part.top, part.right - part.left, part.bottom - part.top);

    // The label, in target pixels, inside the part of the bubble being drawn.
    const gdi::Rect targetPart = Rects::Moved(part, originX, originY);
    // SpeakPlace is in bubble pixels, so it is moved by the bubble's place and then by the target
    // origin.
    const gdi::Rect label = Rects::Moved(SpeakPlace(), originX + place.left, originY + place.top);
    const gdi::Rect labelPart = Rects::Intersected(label, targetPart);
    for (int y = labelPart.top; y < labelPart.bottom; ++y) {
        for (int x = labelPart.left; x < labelPart.right; ++x)
            target.SetPixel(x, y, PetInk::kStage);
    }
    // The text is clipped to the drawn part of the bubble, so redrawing one part never paints
    // outside the clip.
    SpeechFont::Draw(target, label.left + kLeftMargin, label.top + kTopMargin, text, PetInk::kInk, targetPart);
}

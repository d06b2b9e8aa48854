/*
 * Draws the label's ink mask. Only pixels flagged as ink are set, so whatever lies under the label
 * stays visible.
 */
#include "pet/stage/win32/SceneWord.h"

#include "pet/stage/win32/Rects.h"

#include "pet/core/PetColours.h"
#include "pet/gdi/Surface.h"

SceneWord::SceneWord(int width, int height)
{
    place = Rects::At(0, 0, width, height);
}

// The label keeps its position and takes the new size. The mask must hold width times height
// flags, or Draw draws nothing.
void SceneWord::SetLetters(int width, int height, std::vector<bool> ink)
{
    place = Rects::At(place.left, place.top, width, height);
    letters = std::move(ink);
}

void SceneWord::Draw(gdi::Surface& target, int originX, int originY, const gdi::Rect& clip) const
{
    const gdi::Rect part = Rects::Intersected(place, clip);
    const int width = Width();
    // This also covers the time before SetLetters, when the mask is empty and the size is the
    // constructor's.
    if (Rects::IsEmpty(part) || letters.size() != static_cast<std::size_t>(width * Height()))
        return;
    for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x) {
            // Flags are row-major from the label's corner. For example, in a 20-wide label at left
            // 5 and top 2, pixel (7, 3) reads flag 22.
            if (letters[static_cast<std::size_t>((y - place.top) * width + (x - place.left))])
                target.SetPixel(originX + x, originY + y, PetColours::kInk);
        }
    }
}

/*
 * Keeps the stage's items as a back-to-front vector of owned SceneItems over a borrowed background
 * drawing, and tracks one dirty rectangle of stage pixels. Each change marks the item's old place,
 * makes the change, then marks its new place, so both the pixels it leaves and the pixels it
 * covers get composed again. MarkDirty clips each area to the stage and unites it into that one
 * rectangle, which TakeDirty hands out and resets. Compose copies the background for the clipped
 * area, then draws each shown item over it in vector order. SetDrawing has to come before Compose,
 * which dereferences the drawing.
 */
#include "pet/stage/win32/StageScene.h"

#include "pet/stage/win32/PixelCopy.h"
#include "pet/stage/win32/Rects.h"

#include "pet/core/ArtSurfaces.h"
#include "pet/gdi/Surface.h"

#include <algorithm>

namespace {

// Every item was made by this scene, as one of the skin's own.
SceneItem& Own(SceneNode& node)
{
    // The cast is not checked, so a node not made by this scene gives undefined behaviour.
    return static_cast<SceneItem&>(node);
}

const SceneItem& Own(const SceneNode& node)
{
    return static_cast<const SceneItem&>(node);
}

} // namespace

StageScene::StageScene(const ArtSurfaces& artSurfaces, std::function<void()> presentChanges, LetterRenderer letters)
    : art(artSurfaces)
    , present(std::move(presentChanges))
    , renderLetters(std::move(letters))
{
}

int StageScene::Width() const
{
    // Until SetDrawing the stage bounds used for clipping are zero wide and zero high.
    return drawing != nullptr ? drawing->width() : 0;
}

int StageScene::Height() const
{
    return drawing != nullptr ? drawing->height() : 0;
}

void StageScene::SetDrawing(const gdi::Surface& stageDrawing)
{
    drawing = &stageDrawing;
    // A new drawing may differ anywhere, so the whole stage is marked.
    MarkAllDirty();
}

SceneNode& StageScene::MakePicture(PetPicture picture)
{
    return Make<ScenePicture>(art.Surface(picture));
}

SceneNode& StageScene::MakeCopy(const SceneNode& picture)
{
    // The copy shows the same surface as the given node, which has to be a ScenePicture.
    return Make<ScenePicture>(static_cast<const ScenePicture&>(picture).Picture());
}

SceneNode& StageScene::MakeWord(int width, int height)
{
    return Make<SceneWord>(width, height);
}

SceneNode& StageScene::MakeBubble(const gdi::Surface& bubbleDrawing)
{
    return Make<SceneBubble>(bubbleDrawing);
}

void StageScene::Delete(SceneNode& item)
{
    // A linear search by address: a node this scene does not hold is ignored.
    const auto found = std::find_if(items.begin(), items.end(), [&item](const auto& held) { return held.get() == &item; });
    if (found == items.end())
        return;
    // Marked before the erase, while the item and its place still exist, so the pixels it covered
    // are composed again without it.
    MarkItem(Own(item));
    items.erase(found);
}

void StageScene::Lower(SceneNode& item)
{
    const auto found = std::find_if(items.begin(), items.end(), [&item](const auto& held) { return held.get() == &item; });
    if (found == items.end() || found == items.begin())
        return;
    // The rotate moves the item to the bottom and keeps the others in order: lowering C in [A, B,
    // C] gives [C, A, B]. An item already at the bottom returns early and marks nothing.
    std::rotate(items.begin(), found, found + 1);
    MarkItem(Own(item));
}

int StageScene::StackingIndex(const SceneNode* item) const
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == item)
            return static_cast<int>(i);
    }
    return -1;
}

void StageScene::Move(SceneNode& node, int x, int y)
{
    SceneItem& item = Own(node);
    // An unchanged position marks nothing.
    if (item.X() == x && item.Y() == y)
        return;
    // Moving a 10-pixel-wide item from x = 0 to x = 5 marks columns 0 to 10, then 5 to 15, which
    // unite to 0 to 15.
    MarkItem(item);
    item.place = Rects::At(x, y, item.Width(), item.Height());
    MarkItem(item);
}

int StageScene::Y(const SceneNode& item) const
{
    return Own(item).Y();
}

int StageScene::Width(const SceneNode& item) const
{
    return Own(item).Width();
}

void StageScene::SetShown(SceneNode& node, bool shown)
{
    SceneItem& item = Own(node);
    if (item.shown == shown)
        return;
    item.shown = shown;
    // MarkDirty is called directly here because MarkItem skips hidden items, and a hide must still
    // repaint the place the item leaves.
    MarkDirty(item.Place());
}

void StageScene::SetPicture(SceneNode& node, PetPicture shown)
{
    auto& item = static_cast<ScenePicture&>(node);
    const gdi::Surface& picture = art.Surface(shown);
    // The same picture again (a pet turning to the side it already faces) changes no pixel.
    if (item.picture == &picture)
        return;
    MarkItem(item);
    item.picture = &picture;
    // The place is resized to the new picture, and its top-left corner stays where it was.
    item.place = Rects::At(item.X(), item.Y(), picture.width(), picture.height());
    MarkItem(item);
}

// The word's letters are drawn by the system's font renderer once, when it is first shown.
void StageScene::FitWordToItsFont(SceneNode& node)
{
    // With no renderer, or a renderer that returns nothing, the word is left as it was.
    std::optional<SceneWord::Letters> letters = renderLetters ? renderLetters() : std::nullopt;
    if (!letters)
        return;
    auto& word = static_cast<SceneWord&>(node);
    MarkItem(word);
    word.SetLetters(letters->width, letters->height, std::move(letters->ink));
    MarkItem(word);
}

void StageScene::SetSpeakText(SceneNode& node, const std::string& text)
{
    auto& bubble = static_cast<SceneBubble&>(node);
    const gdi::Rect before = bubble.SpeakPlace();
    bubble.text = text;
    if (bubble.shown)
        MarkDirty(Rects::Moved(Rects::United(before, bubble.SpeakPlace()), bubble.X(), bubble.Y()));
}

void StageScene::MoveSpeak(SceneNode& node, int x, int y)
{
    auto& bubble = static_cast<SceneBubble&>(node);
    const gdi::Rect before = bubble.SpeakPlace();
    bubble.speakX = x;
    bubble.speakY = y;
    if (bubble.shown)
        MarkDirty(Rects::Moved(Rects::United(before, bubble.SpeakPlace()), bubble.X(), bubble.Y()));
}

gdi::Rect StageScene::SpeakPlace(const SceneNode& bubble) const
{
    return static_cast<const SceneBubble&>(bubble).SpeakPlace();
}

void StageScene::DrawingChanged(const gdi::Rect& area)
{
    MarkDirty(area);
}

void StageScene::DrawingChanged()
{
    MarkAllDirty();
}

void StageScene::BubbleDrawingChanged(SceneNode& bubble)
{
    MarkItem(Own(bubble));
}

void StageScene::MarkAllChanged()
{
    MarkAllDirty();
}

void StageScene::Present()
{
    if (present)
        present();
}

void StageScene::MarkItem(const SceneItem& item)
{
    if (item.shown)
        MarkDirty(item.Place());
}

void StageScene::MarkDirty(const gdi::Rect& area)
{
    // The area is clipped first, so the dirty rectangle never reaches past the stage.
    dirty = Rects::United(dirty, Rects::Intersected(area, Rects::At(0, 0, Width(), Height())));
}

void StageScene::MarkAllDirty()
{
    MarkDirty(Rects::At(0, 0, Width(), Height()));
}

gdi::Rect StageScene::TakeDirty()
{
    const gdi::Rect taken = dirty;
    // Reset to a default rectangle, so the next marks start from nothing.
    dirty = gdi::Rect{};
    return taken;
}

void StageScene::Compose(gdi::Surface& target, int originX, int originY, const gdi::Rect& area) const
{
    const gdi::Rect part = Rects::Intersected(area, Rects::At(0, 0, Width(), Height()));
    // Nothing is drawn when the clipped area is empty.
    if (Rects::IsEmpty(part))
        return;
    PixelCopy::Copy(*drawing, part.left, part.top, target, originX + part.left, originY + part.top,
                    part.right - part.left, part.bottom - part.top);
    // Items are drawn after the background and in vector order, so later items cover earlier ones.
    for (const auto& item : items) {
        if (item->Shown())
            item->Draw(target, originX, originY, part);
    }
}

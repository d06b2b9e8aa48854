#include "pet/stage/win32/StageScene.h"

#include "pet/stage/win32/PixelCopy.h"
#include "pet/stage/win32/Rects.h"

#include "pet/gdi/Surface.h"

#include <algorithm>

StageScene::StageScene(const gdi::Surface& stageDrawing)
    : drawing(stageDrawing)
{
}

int StageScene::Width() const
{
    return drawing.width();
}

int StageScene::Height() const
{
    return drawing.height();
}

void StageScene::Delete(SceneItem* item)
{
    const auto found = std::find_if(items.begin(), items.end(), [item](const auto& held) { return held.get() == item; });
    if (found == items.end())
        return;
    MarkItem(*item);
    items.erase(found);
}

void StageScene::Lower(SceneItem& item)
{
    const auto found = std::find_if(items.begin(), items.end(), [&item](const auto& held) { return held.get() == &item; });
    if (found == items.end() || found == items.begin())
        return;
    std::rotate(items.begin(), found, found + 1);
    MarkItem(item);
}

int StageScene::StackingIndex(const SceneItem* item) const
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == item)
            return static_cast<int>(i);
    }
    return -1;
}

void StageScene::Move(SceneItem& item, int x, int y)
{
    if (item.X() == x && item.Y() == y)
        return;
    MarkItem(item);
    item.place = Rects::At(x, y, item.Width(), item.Height());
    MarkItem(item);
}

void StageScene::SetShown(SceneItem& item, bool shown)
{
    if (item.shown == shown)
        return;
    item.shown = shown;
    MarkDirty(item.Place());
}

void StageScene::SetPicture(ScenePicture& item, const gdi::Surface& picture)
{
    // The same picture again (a pet turning to the side it already faces) changes no pixel.
    if (item.picture == &picture)
        return;
    MarkItem(item);
    item.picture = &picture;
    item.place = Rects::At(item.X(), item.Y(), picture.width(), picture.height());
    MarkItem(item);
}

void StageScene::SetSpeakText(SceneBubble& bubble, const std::string& text)
{
    const gdi::Rect before = bubble.SpeakPlace();
    bubble.text = text;
    if (bubble.shown)
        MarkDirty(Rects::Moved(Rects::United(before, bubble.SpeakPlace()), bubble.X(), bubble.Y()));
}

void StageScene::MoveSpeak(SceneBubble& bubble, int x, int y)
{
    const gdi::Rect before = bubble.SpeakPlace();
    bubble.speakX = x;
    bubble.speakY = y;
    if (bubble.shown)
        MarkDirty(Rects::Moved(Rects::United(before, bubble.SpeakPlace()), bubble.X(), bubble.Y()));
}

void StageScene::SetLetters(SceneWord& word, int width, int height, std::vector<bool> ink)
{
    MarkItem(word);
    word.SetLetters(width, height, std::move(ink));
    MarkItem(word);
}

void StageScene::DrawingChanged(const gdi::Rect& area)
{
    MarkDirty(area);
}

void StageScene::DrawingChanged()
{
    MarkAllDirty();
}

void StageScene::BubbleDrawingChanged(const SceneBubble& bubble)
{
    MarkItem(bubble);
}

void StageScene::MarkItem(const SceneItem& item)
{
    if (item.shown)
        MarkDirty(item.Place());
}

void StageScene::MarkDirty(const gdi::Rect& area)
{
    dirty = Rects::United(dirty, Rects::Intersected(area, Rects::At(0, 0, Width(), Height())));
}

void StageScene::MarkAllDirty()
{
    MarkDirty(Rects::At(0, 0, Width(), Height()));
}

gdi::Rect StageScene::TakeDirty()
{
    const gdi::Rect taken = dirty;
    dirty = gdi::Rect{};
    return taken;
}

void StageScene::Compose(gdi::Surface& target, int originX, int originY, const gdi::Rect& area) const
{
    const gdi::Rect part = Rects::Intersected(area, Rects::At(0, 0, Width(), Height()));
    if (Rects::IsEmpty(part))
        return;
    PixelCopy::Copy(drawing, part.left, part.top, target, originX + part.left, originY + part.top,
                    part.right - part.left, part.bottom - part.top);
    for (const auto& item : items) {
        if (item->Shown())
            item->Draw(target, originX, originY, part);
    }
}

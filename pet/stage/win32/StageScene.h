#pragma once

#include "pet/stage/win32/SceneBubble.h"
#include "pet/stage/win32/SceneItem.h"
#include "pet/stage/win32/ScenePicture.h"
#include "pet/stage/win32/SceneWord.h"

#include "pet/gdi/GdiTypes.h"

#include <memory>
#include <string>
#include <vector>

// picBox, the stage, as one picture: its persistent drawing with every control on it drawn over
// it, back to front. Every change marks the stage pixels it touched; the window takes that one
// rectangle when a handler of the rules returns, composes it and shows it with one copy. Plain
// C++, so the pixels are the same wherever the window is, and tests compare them directly.
class StageScene {
public:
    // The stage's persistent drawing stays owned by the caller and must outlive the scene.
    explicit StageScene(const gdi::Surface& drawing);

    int Width() const;
    int Height() const;

    // A new item on top of the others, owned by the scene until Delete.
    template <class Item, class... Args>
    Item* Make(Args&&... args)
    {
        auto item = std::make_unique<Item>(std::forward<Args>(args)...);
        Item* made = item.get();
        items.push_back(std::move(item));
        MarkDirty(made->Place());
        return made;
    }
    void Delete(SceneItem* item);
    // Puts the item behind every other item.
    void Lower(SceneItem& item);
    // Back to front; -1 for an item that is not on the stage.
    int StackingIndex(const SceneItem* item) const;
    int ItemCount() const { return static_cast<int>(items.size()); }

    void Move(SceneItem& item, int x, int y);
    void SetShown(SceneItem& item, bool shown);
    void SetPicture(ScenePicture& item, const gdi::Surface& picture);
    void SetSpeakText(SceneBubble& bubble, const std::string& text);
    void MoveSpeak(SceneBubble& bubble, int x, int y);
    void SetLetters(SceneWord& word, int width, int height, std::vector<bool> ink);

    // What was drawn into the stage's or a bubble's drawing through a device context.
    void DrawingChanged(const gdi::Rect& area);
    void DrawingChanged();
    void BubbleDrawingChanged(const SceneBubble& bubble);

    // Stage pixels to compose again, clipped to the stage.
    void MarkDirty(const gdi::Rect& area);
    void MarkAllDirty();
    gdi::Rect Dirty() const { return dirty; }
    // The dirty rectangle, now clean.
    gdi::Rect TakeDirty();

    // Composes the stage's pixels within `area` (stage pixels) into `target`, the stage's
    // top-left corner at (originX, originY).
    void Compose(gdi::Surface& target, int originX, int originY, const gdi::Rect& area) const;

private:
    void MarkItem(const SceneItem& item);

    const gdi::Surface& drawing;
    std::vector<std::unique_ptr<SceneItem>> items; // back to front
    gdi::Rect dirty;
};

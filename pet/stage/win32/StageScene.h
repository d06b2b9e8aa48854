#pragma once

#include "pet/stage/win32/SceneBubble.h"
#include "pet/stage/win32/SceneItem.h"
#include "pet/stage/win32/ScenePicture.h"
#include "pet/stage/win32/SceneWord.h"

#include "pet/core/Scene.h"
#include "pet/gdi/GdiTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ArtSurfaces;

// picBox, the stage, as one picture: its persistent drawing with every control on it drawn over
// it, back to front. Every change marks the stage pixels it touched; the window takes that one
// rectangle when a handler of the rules returns, composes it and shows it with one copy. Plain
// C++, so the pixels are the same wherever the window is, and tests compare them directly.
class StageScene : public Scene {
public:
    // Draws the word's letters as the platform's font renderer does; nothing where there is none.
    using LetterRenderer = std::function<std::optional<SceneWord::Letters>()>;

    // The art must outlive the scene. `present` shows the changes on the window now; `letters`
    // draws the word "BIF" when it is first shown (without one the word shows no letters).
    StageScene(const ArtSurfaces& art, std::function<void()> present, LetterRenderer letters);

    int Width() const;
    int Height() const;

    // Back to front; -1 for an item that is not on the stage.
    int StackingIndex(const SceneNode* item) const;
    int ItemCount() const { return static_cast<int>(items.size()); }

    // Stage pixels to compose again, clipped to the stage.
    void MarkDirty(const gdi::Rect& area);
    void MarkAllDirty();
    gdi::Rect Dirty() const { return dirty; }
    // The dirty rectangle, now clean.
    gdi::Rect TakeDirty();

    // Composes the stage's pixels within `area` (stage pixels) into `target`, the stage's
    // top-left corner at (originX, originY).
    void Compose(gdi::Surface& target, int originX, int originY, const gdi::Rect& area) const;

    // Scene
    void SetDrawing(const gdi::Surface& drawing) override;
    void DrawingChanged() override;
    void DrawingChanged(const gdi::Rect& area) override;
    SceneNode& MakePicture(PetPicture picture) override;
    SceneNode& MakeCopy(const SceneNode& picture) override;
    SceneNode& MakeWord(int width, int height) override;
    SceneNode& MakeBubble(const gdi::Surface& drawing) override;
    void Delete(SceneNode& item) override;
    void Move(SceneNode& item, int x, int y) override;
    int Y(const SceneNode& item) const override;
    int Width(const SceneNode& item) const override;
    void SetShown(SceneNode& item, bool shown) override;
    void Lower(SceneNode& item) override;
    void SetPicture(SceneNode& item, PetPicture picture) override;
    void FitWordToItsFont(SceneNode& word) override;
    void SetSpeakText(SceneNode& bubble, const std::string& text) override;
    void MoveSpeak(SceneNode& bubble, int x, int y) override;
    gdi::Rect SpeakPlace(const SceneNode& bubble) const override;
    void BubbleDrawingChanged(SceneNode& bubble) override;
    void MarkAllChanged() override;
    void Present() override;

private:
    // A new item on top of the others, owned by the scene until Delete.
    template <class Item, class... Args>
    Item& Make(Args&&... args)
    {
        auto item = std::make_unique<Item>(std::forward<Args>(args)...);
        Item& made = *item;
        items.push_back(std::move(item));
        MarkDirty(made.Place());
        return made;
    }
    void MarkItem(const SceneItem& item);

    const ArtSurfaces& art;
    std::function<void()> present;
    LetterRenderer renderLetters;
    const gdi::Surface* drawing = nullptr;
    std::vector<std::unique_ptr<SceneItem>> items; // back to front
    gdi::Rect dirty;
};

#pragma once

#include "pet/core/PetPicture.h"
#include "pet/core/SceneNode.h"
#include "pet/gdi/GdiTypes.h"

#include <string>

namespace gdi {
class Surface;
}

// picBox as a skin draws it: the stage's persistent drawing with its controls over it, back to
// front, on whole pixels. The rules' stage (PetStage) says what is made, moved, shown and
// stacked; the skin's scene draws it and shows the changes when told to present them. Every
// item a call takes was made by the same scene.
class Scene {
public:
    virtual ~Scene() = default;

    // The stage's persistent drawing, owned by the caller, who announces what is drawn into it.
    virtual void SetDrawing(const gdi::Surface& drawing) = 0;
    virtual void DrawingChanged() = 0;
    virtual void DrawingChanged(const gdi::Rect& area) = 0;

    // New items on top of the others, shown, owned by the scene until Delete: a borderless
    // picture box at its picture's size; one showing what `picture` shows; the word "BIF" as a
    // label of the given size; the speech bubble over its drawing (owned by the caller) with
    // lblSpeak inside it.
    virtual SceneNode& MakePicture(PetPicture picture) = 0;
    virtual SceneNode& MakeCopy(const SceneNode& picture) = 0;
    virtual SceneNode& MakeWord(int width, int height) = 0;
    virtual SceneNode& MakeBubble(const gdi::Surface& drawing) = 0;
    virtual void Delete(SceneNode& item) = 0;

    virtual void Move(SceneNode& item, int x, int y) = 0;
    virtual int Y(const SceneNode& item) const = 0;
    virtual int Width(const SceneNode& item) const = 0;
    virtual void SetShown(SceneNode& item, bool shown) = 0;
    // Puts the item behind every other item.
    virtual void Lower(SceneNode& item) = 0;
    // A picture box shows `picture` and takes its size.
    virtual void SetPicture(SceneNode& item, PetPicture picture) = 0;
    // The word takes its font and the size its letters take in it.
    virtual void FitWordToItsFont(SceneNode& word) = 0;

    // lblSpeak in a bubble: its caption (it sizes itself to it), its place, in bubble pixels.
    virtual void SetSpeakText(SceneNode& bubble, const std::string& text) = 0;
    virtual void MoveSpeak(SceneNode& bubble, int x, int y) = 0;
    virtual gdi::Rect SpeakPlace(const SceneNode& bubble) const = 0;
    // What was drawn into the bubble's drawing.
    virtual void BubbleDrawingChanged(SceneNode& bubble) = 0;

    // Every stage pixel is to be shown again.
    virtual void MarkAllChanged() = 0;
    // Shows what changed since the last call on the window now.
    virtual void Present() = 0;
};

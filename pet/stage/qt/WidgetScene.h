#pragma once

#include "pet/core/ArtSurfaces.h"
#include "pet/core/Scene.h"
#include "pet/gdi/Surface.h"
#include "pet/stage/qt/ArtStore.h"

#include <array>
#include <memory>

class QWidget;
class StageScene;

// The Qt stage as the rules' one stage (core/PetStage) acts on it: picBox, the stage widget made
// on the window, with its light items, and the art store's pictures as surfaces for the rules'
// raster copies, each converted once when first asked for.
class WidgetScene : public Scene, public ArtSurfaces {
public:
    // The stage widget is made on `window`; `art` must outlive the scene.
    WidgetScene(QWidget& window, const ArtStore& art);
    ~WidgetScene() override;
    WidgetScene(const WidgetScene&) = delete;
    WidgetScene& operator=(const WidgetScene&) = delete;

    StageScene& Widget() const { return *picBox; }

    // ArtSurfaces
    const gdi::Surface& Surface(PetPicture picture) const override;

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
    const ArtStore& art;
    StageScene* picBox = nullptr; // owned by the window
    mutable std::array<std::unique_ptr<gdi::Surface>, ArtStore::kCount> surfaces;
};

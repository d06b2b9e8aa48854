#pragma once

#include "pet/core/PetPicture.h"
#include "pet/core/PoopControlArray.h"
#include "pet/core/SceneNode.h"
#include "pet/gdi/Gdi.h"
#include "pet/gdi/Surface.h"
#include "pet/sim/Stage.h"

#include <array>
#include <cstdint>
#include <string>

class ArtSurfaces;
class Scene;
class StageOwner;

// The rules' stage, written once for every skin: picBox with the pet, its props, the droppings,
// the bubble and the word "BIF" as items of the skin's scene, the persistent drawings the rules
// paint on through the raster layer, and the art's pictures with device contexts for their
// copies. What is the window's (the clocks, the click, the end) goes to the owner.
class PetStage : public sim::Stage {
public:
    // The controls are made on `scene` at once; `scene`, `art` and `owner` must outlive the stage.
    PetStage(Scene& scene, const ArtSurfaces& art, StageOwner& owner);
    ~PetStage() override;
    PetStage(const PetStage&) = delete;
    PetStage& operator=(const PetStage&) = delete;

    // Shows what the rules changed on the stage since the last call.
    void Present();

    // The scene's item behind a control, and the droppings' array, for the skin to read.
    SceneNode& Item(Control control) const;
    const PoopControlArray<SceneNode>& Droppings() const { return picPoop; }

    // sim::Stage
    void Show(Control control) override;
    void Hide(Control control) override;
    float X(Control control) const override;
    void SetX(Control control, float x) override;
    float NibbetY() const override;
    float NibbetWidth() const override;
    void SetNibbetPicture(sim::PictureHolder from) override;
    sim::PictureHolder NibbetPicture() const override;
    float StageWidth() const override;
    void ClearStage() override;
    void PaintPicture(sim::PictureHolder picture, float x, float y) override;
    gdi::HDC StageDc() override;
    void RefreshStage() override;
    void ClearBubble() override;
    gdi::HDC BubbleDc() override;
    void SetSpeakText(const std::string& text) override;
    void SetSpeakX(float x) override;
    void SetSpeakY(float y) override;
    float SpeakWidth() const override;
    float SpeakHeight() const override;
    int PoopElementCount() const override;
    void CreatePoop(int index) override;
    void RemovePoop(int index) override;
    void SetPoopX(int index, float x) override;
    void SetPoopY(int index, float y) override;
    void SendPoopToBack(int index) override;
    void ShowPoop(int index) override;
    gdi::HDC ScratchDc() override;
    float ScratchWidth() const override;
    float ScratchHeight() const override;
    void StartTimer(Clock clock) override;
    void StopTimer(Clock clock) override;
    void SetTimerPeriod(Clock clock, std::int32_t ms) override;
    float TwipsPerPixelX() const override;
    void PlayClick() override;
    void UnloadWindow() override;
    gdi::Gdi& Gdi() override;

private:
    // A picture of the art held with a device context of the raster layer.
    struct GdiPicture {
        const gdi::Surface* surface = nullptr;
        gdi::HDC dc = 0;
    };

    GdiPicture PictureWithDc(PetPicture picture);
    void BuildGdiPictures();
    void BuildStage();
    SceneNode& MakeControl(Control control, PetPicture picture, int x, int y);
    void Place(SceneNode& item, float x, float y);
    const GdiPicture& PictureFor(sim::PictureHolder holder) const;
    PoopControlArray<SceneNode>::PictureActions PoopActions();

    Scene& scene;
    const ArtSurfaces& art;
    StageOwner& owner;
    gdi::Gdi drawingLayer;
    gdi::Surface stageSurface; // picBox's persistent drawing
    gdi::Surface bubbleSurface;
    gdi::HDC stageDc = 0;
    gdi::HDC bubbleDc = 0;
    std::array<GdiPicture, 5> pictures; // by holder
    GdiPicture scratch;

    std::array<SceneNode*, 5> controls{}; // by Control
    PoopControlArray<SceneNode> picPoop{PoopActions()};
    bool bifFitted = false;

    // The places the rules set, kept exactly as set (the items sit on whole pixels).
    std::array<float, 5> controlX{};
    float nibbetY = 0;
    sim::PictureHolder nibbetPicture = sim::PictureHolder::NibbetGfx1;
};

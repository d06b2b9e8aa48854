#pragma once

#include "pet/stage/win32/ArtStore.h"
#include "pet/stage/win32/StageScene.h"

#include "pet/core/PoopControlArray.h"
#include "pet/gdi/Gdi.h"
#include "pet/gdi/Surface.h"
#include "pet/sim/Stage.h"

#include <array>
#include <cstdint>
#include <string>

class WinStageOwner;

// The rules' stage over the composed stage: picBox with the pet, its props, the droppings, the
// bubble and the word "BIF", the persistent drawings the rules paint on through the raster layer,
// and the art's pictures with device contexts for their copies. What is the window's (the clocks,
// the click, the end, showing the changes) goes to the owner. It answers every one of the rules'
// thirty-eight calls on the stage, one short function each, which makes it longer than the other
// classes.
class WinPetStage : public sim::Stage {
public:
    // `art` and `owner` must outlive the stage.
    WinPetStage(const ArtStore& art, WinStageOwner& owner);

    // The stage pixels changed since the last call, now clean.
    gdi::Rect TakeChanges();
    // Draws `area` of the stage (stage pixels) onto the window's picture at the stage's place.
    void ComposeInto(gdi::Surface& frame, const gdi::Rect& area);
    // Every stage pixel is to be composed again.
    void MarkAllChanged();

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
    // A picture of the art store held with a device context of the raster layer.
    struct GdiPicture {
        const gdi::Surface* surface = nullptr;
        gdi::HDC dc = 0;
    };

    void BuildGdiPictures();
    void BuildStage();
    void FitBifToItsFont();
    SceneItem* ControlItem(Control control) const;
    PoopControlArray<ScenePicture>::PictureActions PoopActions();
    const GdiPicture& PictureFor(sim::PictureHolder holder) const;
    void Place(SceneItem* item, float x, float y);

    const ArtStore& art;
    WinStageOwner& owner;
    gdi::Gdi drawingLayer;
    gdi::Surface stageSurface; // picBox's persistent drawing
    gdi::Surface bubbleSurface;
    gdi::HDC stageDc = 0;
    gdi::HDC bubbleDc = 0;
    std::array<GdiPicture, 5> pictures;
    GdiPicture scratch;

    StageScene scene;
    SceneBubble* picBubble = nullptr;
    ScenePicture* picNibbet = nullptr;
    ScenePicture* picGlove = nullptr;
    ScenePicture* picCandy = nullptr;
    SceneWord* lblBIF = nullptr;
    PoopControlArray<ScenePicture> picPoop{PoopActions()};
    bool bifFontSet = false;

    // The places the rules set, kept exactly as set (the items sit on whole pixels).
    std::array<float, 5> controlX{};
    float nibbetY = 0;
    sim::PictureHolder nibbetPicture = sim::PictureHolder::NibbetGfx1;
};

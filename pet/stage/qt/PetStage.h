#pragma once

#include "pet/core/PoopControlArray.h"
#include "pet/gdi/Gdi.h"
#include "pet/gdi/Surface.h"
#include "pet/sim/Stage.h"
#include "pet/stage/qt/ArtStore.h"

#include <array>
#include <cstdint>
#include <string>

class QWidget;
class SpeakLabel;
class StageScene;
class SceneBubble;
class SceneItem;
class SceneWord;
class StageOwner;
class ScenePicture;

// The rules' stage over the real stage: picBox with the pet, its props, the droppings, the
// bubble and the word "BIF", the persistent drawings the rules paint on through the raster layer,
// and the art store's pictures as surfaces for their copies. What is the window's (the clocks,
// the click, the end) goes to the owner. It answers every one of the rules' thirty-eight calls on
// the stage, one short function each, which makes it longer than the other classes.
class PetStage : public sim::Stage {
public:
    // The stage's controls are made on `window`; `art` and `owner` must outlive the stage.
    PetStage(QWidget& window, const ArtStore& art, StageOwner& owner);
    ~PetStage() override;

    // Sends the display what the rules changed on the stage since the last call.
    void Present();

    // The controls, named as they have always been.
    StageScene* picBox = nullptr;
    SceneBubble* picBubble = nullptr;
    SpeakLabel* lblSpeak = nullptr;
    ScenePicture* picNibbet = nullptr;
    ScenePicture* picGlove = nullptr;
    ScenePicture* picCandy = nullptr;
    SceneWord* lblBIF = nullptr;
    PoopControlArray<ScenePicture> picPoop{PoopActions()};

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
    // A picture of the art store held as a gdi surface, for the rules' raster copies.
    struct GdiPicture {
        gdi::Surface surface{1, 1};
        gdi::HDC dc = 0;
    };

    void BuildGdiPictures();
    void BuildStage(QWidget& window);
    void FitBifToItsFont();
    SceneItem* ControlItem(Control control) const;
    PoopControlArray<ScenePicture>::PictureActions PoopActions();
    GdiPicture& PictureFor(sim::PictureHolder holder);
    const GdiPicture& PictureFor(sim::PictureHolder holder) const;
    const QPixmap& PixmapFor(sim::PictureHolder holder) const;
    static void Place(SceneItem* item, float x, float y);

    const ArtStore& art;
    StageOwner& owner;
    gdi::Gdi drawingLayer;
    gdi::Surface stageSurface;
    gdi::Surface bubbleSurface;
    gdi::HDC stageDc = 0;
    gdi::HDC bubbleDc = 0;
    std::array<GdiPicture, 5> pictures;
    GdiPicture scratch;

    // The places the rules set, kept exactly as set (the items sit on whole pixels).
    std::array<float, 5> controlX{};
    float nibbetY = 0;
    sim::PictureHolder nibbetPicture = sim::PictureHolder::NibbetGfx1;
    bool bifFontSet = false;
};

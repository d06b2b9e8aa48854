/*
 * Implements the rules' stage on a skin's Scene: construction opens raster-layer device contexts
 * on the stage and bubble surfaces and on the art's pictures, then makes the controls as scene
 * items. The rules' float places are kept exactly and rounded to whole pixels only for the scene.
 * Drawing done through drawingLayer is announced to the scene as changed and shown by Present.
 * Clocks, the click and unloading go to the StageOwner.
 */
#include "pet/core/PetStage.h"

#include "pet/core/ArtSurfaces.h"
#include "pet/core/PetColours.h"
#include "pet/core/Scene.h"
#include "pet/core/StageOwner.h"
#include "pet/core/WindowLayout.h"

#include <cmath>

namespace {

using sim::PictureHolder;

// Held by the rules as holders; shown and copied from the art's pictures.
constexpr std::array<PetPicture, 5> kHolderPictures{
    PetPicture::NibbetLeft,  // NibbetGfx0
    PetPicture::NibbetRight, // NibbetGfx1
    PetPicture::FatLeft,     // NibbetFat0
    PetPicture::FatRight,    // NibbetFat1
    PetPicture::Gun,         // Gun
};

// Enum values serve as array slots: a holder's value indexes pictures and kHolderPictures, and a
// control's value indexes controls and controlX, so the enum orders must match those arrays.
std::size_t Index(PictureHolder holder)
{
    return static_cast<std::size_t>(holder);
}

std::size_t Index(sim::Stage::Control control)
{
    return static_cast<std::size_t>(control);
}

// A rule's place on whole pixels: the exact value is kept for reading back.
int WholePixels(float value)
{
    // lround rounds halves away from zero: 2.5 gives 3, 2.4 gives 2, -2.5 gives -3.
    return static_cast<int>(std::lround(value));
}

// Turns a place and size into the edges x, y, x + width, y + height: At(10, 20, 30, 40) gives 10,
// 20, 40, 60.
gdi::Rect At(int x, int y, int width, int height)
{
    return gdi::Rect{x, y, x + width, y + height};
}

} // namespace

PetStage::PetStage(Scene& stageScene, const ArtSurfaces& artSurfaces, StageOwner& stageOwner)
    : scene(stageScene)
    , art(artSurfaces)
    , owner(stageOwner)
    , stageSurface(WindowLayout::kStage.width, WindowLayout::kStage.height, gdi::PixelFormat::Colour, PetColours::kStage)
    , bubbleSurface(WindowLayout::kBubble.width, WindowLayout::kBubble.height, gdi::PixelFormat::Colour, PetColours::kStage)
{
    BuildGdiPictures();
    BuildStage();
}

PetStage::~PetStage() = default;

void PetStage::Present()
{
    scene.Present();
}

PetStage::GdiPicture PetStage::PictureWithDc(PetPicture picture)
{
    // The raster layer only reads these pictures: its device contexts never draw into them.
    auto& surface = const_cast<gdi::Surface&>(art.Surface(picture));
    return {&surface, drawingLayer.CreateDcForSurface(surface)};
}

void PetStage::BuildGdiPictures()
{
    stageDc = drawingLayer.CreateDcForSurface(stageSurface);
    bubbleDc = drawingLayer.CreateDcForSurface(bubbleSurface);
    // The bubble's pen is set once to the ink colour, so whatever the rules draw with the pen
    // there comes out as ink on the stage colour.
    drawingLayer.SetPenColor(bubbleDc, PetColours::kInk);
    // Slot i holds the picture of holder i in kHolderPictures' order; both arrays hold five.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = PictureWithDc(kHolderPictures[i]);
    // The death overlay gets its own device context for ScratchDc; it is not a holder, so
    // PaintPicture cannot reach it.
    scratch = PictureWithDc(PetPicture::Scratch);
}

void PetStage::BuildStage()
{
    scene.SetDrawing(stageSurface);

    // Labels lie beneath every picture on the stage.
    SceneNode& word = scene.MakeWord(WindowLayout::kBifSize.width, WindowLayout::kBifSize.height);
    controls[Index(Control::Bif)] = &word;
    Place(word, WindowLayout::kBif.x, WindowLayout::kBif.y);
    controlX[Index(Control::Bif)] = static_cast<float>(WindowLayout::kBif.x);
    scene.SetShown(word, false);

    // The pet starts shown and facing right, which matches nibbetPicture's initial NibbetGfx1.
    MakeControl(Control::Nibbet, PetPicture::NibbetRight, WindowLayout::kNibbet.x, WindowLayout::kNibbet.y);
    nibbetY = static_cast<float>(WindowLayout::kNibbet.y);
    scene.SetShown(MakeControl(Control::Glove, PetPicture::Glove, WindowLayout::kGlove.x, WindowLayout::kGlove.y), false);
    scene.SetShown(MakeControl(Control::Candy, PetPicture::Candy, WindowLayout::kCandy.x, WindowLayout::kCandy.y), false);

    // Element 0 of picPoop: hidden, placed at its designed place, and copied for every new
    // dropping.
    SceneNode& poopTemplate = scene.MakePicture(PetPicture::Poop);
    picPoop.SetTemplate(poopTemplate, static_cast<float>(WindowLayout::kPoopTemplate.x),
                        static_cast<float>(WindowLayout::kPoopTemplate.y));
    scene.SetShown(poopTemplate, false);

    // Made last, so it lies on top of the items made before it.
    SceneNode& bubble = scene.MakeBubble(bubbleSurface);
    controls[Index(Control::Bubble)] = &bubble;
    scene.Move(bubble, WindowLayout::kBubble.x, WindowLayout::kBubble.y);
    controlX[Index(Control::Bubble)] = static_cast<float>(WindowLayout::kBubble.x);
    scene.MoveSpeak(bubble, WindowLayout::kSpeak.x, WindowLayout::kSpeak.y);
    scene.SetShown(bubble, false);
}

// Makes a shown picture item on top, records it by control and places it, keeping x exact for X.
SceneNode& PetStage::MakeControl(Control control, PetPicture picture, int x, int y)
{
    SceneNode& item = scene.MakePicture(picture);
    controls[Index(control)] = &item;
    Place(item, static_cast<float>(x), static_cast<float>(y));
    controlX[Index(control)] = static_cast<float>(x);
    return item;
}

SceneNode& PetStage::Item(Control control) const
{
    return *controls[Index(control)];
}

void PetStage::Place(SceneNode& item, float x, float y)
{
    scene.Move(item, WholePixels(x), WholePixels(y));
}

void PetStage::Show(Control control)
{
    // The word's font is found when it is first shown: finding one costs the start-up several
    // milliseconds, and most runs see the word late or never.
    if (control == Control::Bif && !bifFitted) {
        bifFitted = true;
        scene.FitWordToItsFont(Item(Control::Bif));
    }
    scene.SetShown(Item(control), true);
}

void PetStage::Hide(Control control)
{
    scene.SetShown(Item(control), false);
}

float PetStage::X(Control control) const
{
    return controlX[Index(control)];
}

void PetStage::SetX(Control control, float x)
{
    // The exact x is kept and only the item moves to whole pixels, keeping the y the scene already
    // has: SetX(c, 10.4) shows the item at 10, and X(c) still reads 10.4.
    controlX[Index(control)] = x;
    SceneNode& item = Item(control);
    scene.Move(item, WholePixels(x), scene.Y(item));
}

float PetStage::NibbetY() const
{
    // Read from the value BuildStage took from the layout, not from the item.
    return nibbetY;
}

float PetStage::NibbetWidth() const
{
    // Read from the item, so it follows the width of the picture SetNibbetPicture last gave it.
    return static_cast<float>(scene.Width(Item(Control::Nibbet)));
}

const PetStage::GdiPicture& PetStage::PictureFor(PictureHolder holder) const
{
    return pictures[Index(holder)];
}

void PetStage::SetNibbetPicture(PictureHolder from)
{
    // The holder is remembered for NibbetPicture and mapped to its art picture; the item takes
    // that picture's size.
    nibbetPicture = from;
    scene.SetPicture(Item(Control::Nibbet), kHolderPictures[Index(from)]);
}

PictureHolder PetStage::NibbetPicture() const
{
    return nibbetPicture;
}

float PetStage::StageWidth() const
{
    return static_cast<float>(stageSurface.width());
}

void PetStage::ClearStage()
{
    // Wipes the persistent drawing to the stage colour and marks all of it changed for the next
    // Present.
    stageSurface.Fill(PetColours::kStage);
    scene.DrawingChanged();
}

void PetStage::PaintPicture(PictureHolder picture, float x, float y)
{
    const GdiPicture& source = PictureFor(picture);
    const int width = source.surface->width();
    const int height = source.surface->height();
    // Copies the holder's whole picture unchanged at the rounded place and marks only that
    // rectangle changed: a 20 x 30 picture at (10.6, 4.2) gives edges 11, 4, 31, 34.
    drawingLayer.BitBlt(stageDc, WholePixels(x), WholePixels(y), width, height, source.dc, 0, 0, gdi::RasterOp::SrcCopy);
    scene.DrawingChanged(At(WholePixels(x), WholePixels(y), width, height));
}

gdi::HDC PetStage::StageDc()
{
    // Whatever is drawn through it is shown with the stage's next change.
    scene.DrawingChanged();
    return stageDc;
}

void PetStage::RefreshStage()
{
    // Marks the whole stage changed and presents at once, without waiting for the next Present.
    scene.MarkAllChanged();
    scene.Present();
}

void PetStage::ClearBubble()
{
    bubbleSurface.Fill(PetColours::kStage);
    scene.BubbleDrawingChanged(Item(Control::Bubble));
}

gdi::HDC PetStage::BubbleDc()
{
    // Whatever is drawn through it is shown with the stage's next change.
    scene.BubbleDrawingChanged(Item(Control::Bubble));
    return bubbleDc;
}

void PetStage::SetSpeakText(const std::string& text)
{
    scene.SetSpeakText(Item(Control::Bubble), text);
}

void PetStage::SetSpeakX(float x)
{
    SceneNode& bubble = Item(Control::Bubble);
    // Only the left edge changes; the top is read back from the label's current place, and
    // SetSpeakY does the same for the left.
    scene.MoveSpeak(bubble, WholePixels(x), scene.SpeakPlace(bubble).top);
}

void PetStage::SetSpeakY(float y)
{
    SceneNode& bubble = Item(Control::Bubble);
    scene.MoveSpeak(bubble, scene.SpeakPlace(bubble).left, WholePixels(y));
}

float PetStage::SpeakWidth() const
{
    const gdi::Rect place = scene.SpeakPlace(Item(Control::Bubble));
    return static_cast<float>(place.right - place.left);
}

float PetStage::SpeakHeight() const
{
    const gdi::Rect place = scene.SpeakPlace(Item(Control::Bubble));
    return static_cast<float>(place.bottom - place.top);
}

int PetStage::PoopElementCount() const
{
    // The template and removed elements count: with only the template, CreatePoop(3) makes the
    // count 4, with elements 1 and 2 null.
    return static_cast<int>(picPoop.size());
}

void PetStage::CreatePoop(int index)
{
    picPoop.Create(index);
}

void PetStage::RemovePoop(int index)
{
    picPoop.Remove(index);
}

void PetStage::SetPoopX(int index, float x)
{
    picPoop.SetX(index, x);
}

void PetStage::SetPoopY(int index, float y)
{
    picPoop.SetY(index, y);
}

void PetStage::SendPoopToBack(int index)
{
    picPoop.SendToBack(index);
}

void PetStage::ShowPoop(int index)
{
    picPoop.Show(index);
}

PoopControlArray<SceneNode>::PictureActions PetStage::PoopActions()
{
    return {
        .copyHidden =
            [this](const SceneNode& original) {
                // A new item is made shown and on top, so it is hidden before the array places it.
                SceneNode* copy = &scene.MakeCopy(original);
                scene.SetShown(*copy, false);
                return copy;
            },
        .remove = [this](SceneNode& dropping) { scene.Delete(dropping); },
        .place = [this](SceneNode& dropping, float x, float y) { Place(dropping, x, y); },
        .sendToBack =
            [this](SceneNode& dropping) {
                scene.Lower(dropping);
                // The word stays beneath every picture, a new dropping included.
                scene.Lower(Item(Control::Bif));
            },
        .show = [this](SceneNode& dropping) { scene.SetShown(dropping, true); },
    };
}

gdi::HDC PetStage::ScratchDc()
{
    return scratch.dc;
}

float PetStage::ScratchWidth() const
{
    return static_cast<float>(scratch.surface->width());
}

float PetStage::ScratchHeight() const
{
    return static_cast<float>(scratch.surface->height());
}

void PetStage::StartTimer(Clock clock)
{
    // The clocks, the click and unloading are the window's, so they go straight to the owner.
    owner.StartTimer(clock);
}

void PetStage::StopTimer(Clock clock)
{
    owner.StopTimer(clock);
}

void PetStage::SetTimerPeriod(Clock clock, std::int32_t ms)
{
    owner.SetTimerPeriod(clock, ms);
}

float PetStage::TwipsPerPixelX() const
{
    // The window lays itself out in the pet's pixels at 15 twips each; the skin scales them to the
    // screen (Qt by its device pixel ratio, the Win32 window by whole steps).
    return static_cast<float>(WindowLayout::kTwipsPerPixel);
}

void PetStage::PlayClick()
{
    owner.PlayClick();
}

void PetStage::UnloadWindow()
{
    owner.UnloadWindow();
}

gdi::Gdi& PetStage::Gdi()
{
    return drawingLayer;
}

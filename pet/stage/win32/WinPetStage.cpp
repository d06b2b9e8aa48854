/*
 * Answers the rules' sim::Stage calls on a StageScene. The constructor makes device contexts for
 * the stage drawing, the bubble drawing and the art pictures, then builds the scene's items from
 * bottom to top. The rules' float positions are kept exactly in controlX and nibbetY and are
 * rounded to whole pixels only for the scene items. Drawing through the raster layer changes the
 * surfaces directly, so each call that hands out or uses a device context also marks the scene
 * dirty, and the owner later takes that rectangle and composes it. Droppings go through a
 * PoopControlArray whose actions make, place, lower, show and delete scene items, and window
 * matters go to the owner.
 */
#include "pet/stage/win32/WinPetStage.h"

#include "pet/stage/win32/Rects.h"
#include "pet/stage/win32/WinStageOwner.h"

#include "pet/core/PetColours.h"
#include "pet/core/WindowLayout.h"

#include <cmath>
#include <vector>

namespace {

using Picture = ArtStore::Picture;
using sim::PictureHolder;

// Held by the rules as holders; shown and copied from the art store's pictures.
constexpr std::array<Picture, 5> kHolderPictures{
    Picture::NibbetLeft,  // NibbetGfx0
    Picture::NibbetRight, // NibbetGfx1
    Picture::FatLeft,     // NibbetFat0
    Picture::FatRight,    // NibbetFat1
    Picture::Gun,         // Gun
};

// A rule's place on whole pixels: the exact value is kept for reading back.
int WholePixels(float value)
{
    // std::lround rounds halves away from zero: 12.5 becomes 13 and -12.5 becomes -13.
    return static_cast<int>(std::lround(value));
}

} // namespace

// Members are initialised in declaration order. stageSurface and bubbleSurface come before scene,
// and picPoop, built from PoopActions, comes after scene.
WinPetStage::WinPetStage(const ArtStore& petArt, WinStageOwner& stageOwner)
    : art(petArt)
    , owner(stageOwner)
    , stageSurface(WindowLayout::kStage.width, WindowLayout::kStage.height, gdi::PixelFormat::Colour, PetColours::kStage)
    , bubbleSurface(WindowLayout::kBubble.width, WindowLayout::kBubble.height, gdi::PixelFormat::Colour, PetColours::kStage)
    , scene(stageSurface)
{
    BuildGdiPictures();
    BuildStage();
}

void WinPetStage::BuildGdiPictures()
{
    stageDc = drawingLayer.CreateDcForSurface(stageSurface);
    bubbleDc = drawingLayer.CreateDcForSurface(bubbleSurface);
    // Sets the pen colour on the bubble's context, so what the rules draw there with the pen comes
    // out in the ink colour.
    drawingLayer.SetPenColor(bubbleDc, PetColours::kInk);
    // pictures is indexed by the holder value in PictureFor, so entry i has to match
    // kHolderPictures[i].
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The raster layer only reads these pictures: its device contexts never draw into them.
        auto& surface = const_cast<gdi::Surface&>(art.Surface(kHolderPictures[i]));
        pictures[i] = {&surface, drawingLayer.CreateDcForSurface(surface)};
    }
    auto& overlay = const_cast<gdi::Surface&>(art.Surface(Picture::Scratch));
    scratch = {&overlay, drawingLayer.CreateDcForSurface(overlay)};
}

void WinPetStage::BuildStage()
{
    // Labels lie beneath every picture on the stage.
    lblBIF = scene.Make<SceneWord>(WindowLayout::kBifSize.width, WindowLayout::kBifSize.height);
    Place(lblBIF, WindowLayout::kBif.x, WindowLayout::kBif.y);
    // Each control's exact x is recorded next to its item, so X() returns the laid-out place
    // before the rules set one.
    controlX[static_cast<std::size_t>(Control::Bif)] = static_cast<float>(WindowLayout::kBif.x);
    scene.SetShown(*lblBIF, false);

    picNibbet = scene.Make<ScenePicture>(art.Surface(Picture::NibbetRight));
    Place(picNibbet, WindowLayout::kNibbet.x, WindowLayout::kNibbet.y);
    controlX[static_cast<std::size_t>(Control::Nibbet)] = static_cast<float>(WindowLayout::kNibbet.x);
    nibbetY = static_cast<float>(WindowLayout::kNibbet.y);

    picGlove = scene.Make<ScenePicture>(art.Surface(Picture::Glove));
    Place(picGlove, WindowLayout::kGlove.x, WindowLayout::kGlove.y);
    controlX[static_cast<std::size_t>(Control::Glove)] = static_cast<float>(WindowLayout::kGlove.x);
    scene.SetShown(*picGlove, false);

    picCandy = scene.Make<ScenePicture>(art.Surface(Picture::Candy));
    Place(picCandy, WindowLayout::kCandy.x, WindowLayout::kCandy.y);
    controlX[static_cast<std::size_t>(Control::Candy)] = static_cast<float>(WindowLayout::kCandy.x);
    scene.SetShown(*picCandy, false);

    // The template stays hidden, and every dropping is copied from it.
    auto* poopTemplate = scene.Make<ScenePicture>(art.Surface(Picture::Poop));
    picPoop.SetTemplate(*poopTemplate, static_cast<float>(WindowLayout::kPoopTemplate.x),
                        static_cast<float>(WindowLayout::kPoopTemplate.y));
    scene.SetShown(*poopTemplate, false);

    // Made last, so among the items built here the bubble starts on top.
    picBubble = scene.Make<SceneBubble>(bubbleSurface);
    Place(picBubble, WindowLayout::kBubble.x, WindowLayout::kBubble.y);
    controlX[static_cast<std::size_t>(Control::Bubble)] = static_cast<float>(WindowLayout::kBubble.x);
    scene.MoveSpeak(*picBubble, WindowLayout::kSpeak.x, WindowLayout::kSpeak.y);
    scene.SetShown(*picBubble, false);
}

gdi::Rect WinPetStage::TakeChanges()
{
    return scene.TakeDirty();
}

void WinPetStage::ComposeInto(gdi::Surface& frame, const gdi::Rect& area)
{
    scene.Compose(frame, WindowLayout::kStage.x, WindowLayout::kStage.y, area);
}

void WinPetStage::MarkAllChanged()
{
    scene.MarkAllDirty();
}

SceneItem* WinPetStage::ControlItem(Control control) const
{
    switch (control) {
    case Control::Nibbet: return picNibbet;
    case Control::Bubble: return picBubble;
    case Control::Candy: return picCandy;
    case Control::Glove: return picGlove;
    case Control::Bif: return lblBIF;
    }
    // A value outside the switch falls back to the pet's picture.
    return picNibbet;
}

void WinPetStage::Place(SceneItem* item, float x, float y)
{
    // Each coordinate is rounded separately: (10.5, 20.4) becomes (11, 20).
    scene.Move(*item, WholePixels(x), WholePixels(y));
}

void WinPetStage::Show(Control control)
{
    // The letters are fitted before the word is shown, so it appears already drawn.
    if (control == Control::Bif)
        FitBifToItsFont();
    scene.SetShown(*ControlItem(control), true);
}

// The word's letters are drawn by the system's font renderer once, when it is first shown.
void WinPetStage::FitBifToItsFont()
{
    if (bifFontSet)
        return;
    // The flag is set before the work, so a render that fails is not tried again.
    bifFontSet = true;
    // The designer's "Courier" 9.75 pt italic: 13 pixels at 96 dots per inch. Like every picture
    // on the stage, the word is ink on the stage colour, so no smoothed edges.
    HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, TRUE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ oldFont = SelectObject(memory, font);
    SIZE size{};
    GetTextExtentPoint32W(memory, L"BIF", 3, &size);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    // A negative height makes the bitmap top-down, so pixel (x, y) is at index y times width plus
    // x, the order the ink vector uses.
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // If the bitmap cannot be made the word keeps no letters, and the font and the context are
    // still released below.
    if (bitmap != nullptr && bits != nullptr) {
        HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
        const RECT all{0, 0, size.cx, size.cy};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetTextColor(memory, RGB(0, 0, 0));
        SetBkMode(memory, TRANSPARENT);
        TextOutW(memory, 0, 0, L"BIF", 3);
        // Flushes the pending drawing so the bits read below are complete.
        GdiFlush();
        const auto* words = static_cast<const std::uint32_t*>(bits);
        // Each 32-bit row takes width times 4 bytes, so rows carry no padding and pixel i is
        // words[i].
        std::vector<bool> ink(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
        for (std::size_t i = 0; i < ink.size(); ++i)
            ink[i] = (words[i] & 0xFFFFFFu) != 0xFFFFFFu;
        scene.SetLetters(*lblBIF, size.cx, size.cy, std::move(ink));
        // The bitmap is deselected before it is deleted.
        SelectObject(memory, oldBitmap);
        DeleteObject(bitmap);
    }
    SelectObject(memory, oldFont);
    DeleteObject(font);
    DeleteDC(memory);
}

void WinPetStage::Hide(Control control)
{
    scene.SetShown(*ControlItem(control), false);
}

float WinPetStage::X(Control control) const
{
    return controlX[static_cast<std::size_t>(control)];
}

void WinPetStage::SetX(Control control, float x)
{
    controlX[static_cast<std::size_t>(control)] = x;
    SceneItem* item = ControlItem(control);
    // The exact x is stored, while the item moves to the rounded x and keeps its y: 10.6 is stored
    // as 10.6 and the item sits at 11.
    scene.Move(*item, WholePixels(x), item->Y());
}

float WinPetStage::NibbetY() const
{
    return nibbetY;
}

float WinPetStage::NibbetWidth() const
{
    // The width of whatever picture the pet shows now.
    return static_cast<float>(picNibbet->Width());
}

const WinPetStage::GdiPicture& WinPetStage::PictureFor(PictureHolder holder) const
{
    return pictures[static_cast<std::size_t>(holder)];
}

void WinPetStage::SetNibbetPicture(PictureHolder from)
{
    nibbetPicture = from;
    // The holder is recorded, so NibbetPicture returns it, and the pet's item shows that holder's
    // surface.
    scene.SetPicture(*picNibbet, *PictureFor(from).surface);
}

PictureHolder WinPetStage::NibbetPicture() const
{
    return nibbetPicture;
}

float WinPetStage::StageWidth() const
{
    return static_cast<float>(stageSurface.width());
}

void WinPetStage::ClearStage()
{
    // The whole drawing was refilled, so every stage pixel is marked.
    stageSurface.Fill(PetColours::kStage);
    scene.DrawingChanged();
}

void WinPetStage::PaintPicture(PictureHolder picture, float x, float y)
{
    const GdiPicture& source = PictureFor(picture);
    const int width = source.surface->width();
    const int height = source.surface->height();
    drawingLayer.BitBlt(stageDc, WholePixels(x), WholePixels(y), width, height, source.dc, 0, 0, gdi::RasterOp::SrcCopy);
    // Marks exactly the blitted rectangle, rounded the same way as the blit.
    scene.DrawingChanged(Rects::At(WholePixels(x), WholePixels(y), width, height));
}

gdi::HDC WinPetStage::StageDc()
{
    // Whatever is drawn through it is shown with the stage's next change.
    scene.DrawingChanged();
    return stageDc;
}

void WinPetStage::RefreshStage()
{
    scene.MarkAllDirty();
    // Marks everything and has the owner show it now, without waiting for a handler to return.
    owner.PresentStage();
}

void WinPetStage::ClearBubble()
{
    bubbleSurface.Fill(PetColours::kStage);
    scene.BubbleDrawingChanged(*picBubble);
}

gdi::HDC WinPetStage::BubbleDc()
{
    // The bubble's place is marked when the context is handed out. What is drawn through it shows
    // when the changes are next presented.
    scene.BubbleDrawingChanged(*picBubble);
    return bubbleDc;
}

void WinPetStage::SetSpeakText(const std::string& text)
{
    scene.SetSpeakText(*picBubble, text);
}

void WinPetStage::SetSpeakX(float x)
{
    // Only x changes; y is read back from the current speaking place.
    scene.MoveSpeak(*picBubble, WholePixels(x), picBubble->SpeakPlace().top);
}

void WinPetStage::SetSpeakY(float y)
{
    scene.MoveSpeak(*picBubble, picBubble->SpeakPlace().left, WholePixels(y));
}

float WinPetStage::SpeakWidth() const
{
    const gdi::Rect place = picBubble->SpeakPlace();
    // The size comes from the bubble's speaking place, so it follows the text and position that
    // SceneBubble holds.
    return static_cast<float>(place.right - place.left);
}

float WinPetStage::SpeakHeight() const
{
    const gdi::Rect place = picBubble->SpeakPlace();
    return static_cast<float>(place.bottom - place.top);
}

int WinPetStage::PoopElementCount() const
{
    return static_cast<int>(picPoop.size());
}

void WinPetStage::CreatePoop(int index)
{
    picPoop.Create(index);
}

void WinPetStage::RemovePoop(int index)
{
    picPoop.Remove(index);
}

void WinPetStage::SetPoopX(int index, float x)
{
    picPoop.SetX(index, x);
}

void WinPetStage::SetPoopY(int index, float y)
{
    picPoop.SetY(index, y);
}

void WinPetStage::SendPoopToBack(int index)
{
    picPoop.SendToBack(index);
}

void WinPetStage::ShowPoop(int index)
{
    picPoop.Show(index);
}

// A copy is made on top and hidden until show is called.
PoopControlArray<ScenePicture>::PictureActions WinPetStage::PoopActions()
{
    return {
        .copyHidden =
            [this](const ScenePicture& original) {
                auto* copy = scene.Make<ScenePicture>(original.Picture());
                scene.SetShown(*copy, false);
                return copy;
            },
        .remove = [this](ScenePicture& dropping) { scene.Delete(&dropping); },
        .place = [this](ScenePicture& dropping, float x, float y) { Place(&dropping, x, y); },
        .sendToBack =
            [this](ScenePicture& dropping) {
                // Lowering the dropping first and the word second leaves the word at index 0 and
                // the dropping just above it.
                scene.Lower(dropping);
                // The word stays beneath every picture, a new dropping included.
                scene.Lower(*lblBIF);
            },
        .show = [this](ScenePicture& dropping) { scene.SetShown(dropping, true); },
    };
}

gdi::HDC WinPetStage::ScratchDc()
{
    // Drawing on the scratch picture marks nothing, since that picture is not on the stage.
    return scratch.dc;
}

float WinPetStage::ScratchWidth() const
{
    return static_cast<float>(scratch.surface->width());
}

float WinPetStage::ScratchHeight() const
{
    return static_cast<float>(scratch.surface->height());
}

void WinPetStage::StartTimer(Clock clock)
{
    // The clocks belong to the window, so these calls go to the owner.
    owner.StartTimer(clock);
}

void WinPetStage::StopTimer(Clock clock)
{
    owner.StopTimer(clock);
}

void WinPetStage::SetTimerPeriod(Clock clock, std::int32_t ms)
{
    owner.SetTimerPeriod(clock, ms);
}

float WinPetStage::TwipsPerPixelX() const
{
    // The window lays itself out in the pet's pixels at 15 twips each and grows them by whole steps.
    return static_cast<float>(WindowLayout::kTwipsPerPixel);
}

void WinPetStage::PlayClick()
{
    owner.PlayClick();
}

void WinPetStage::UnloadWindow()
{
    owner.UnloadWindow();
}

gdi::Gdi& WinPetStage::Gdi()
{
    return drawingLayer;
}

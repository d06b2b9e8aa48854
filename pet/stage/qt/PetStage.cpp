/*
 * Builds the pet's stage from the art store and serves it to the rules. Pictures and labels are
 * scene items whose places the rules give in float pixels, rounded when applied, while controlX
 * keeps the exact values. Drawing goes through a GDI-like layer onto two surfaces, the stage and
 * the bubble, and each change is reported to its scene item for the next repaint. Timers, the
 * click and closing the window are passed on to the owner. The constructor makes the surfaces and
 * their device contexts before BuildStage hands the stage surface to the scene.
 */
#include "pet/stage/qt/PetStage.h"

#include "pet/core/PetColours.h"
#include "pet/core/WindowLayout.h"
#include "pet/stage/qt/QtGeometry.h"
#include "pet/stage/qt/SpeakLabel.h"
#include "pet/stage/qt/StageScene.h"
#include "pet/stage/qt/SceneBubble.h"
#include "pet/stage/qt/SceneWord.h"
#include "pet/stage/qt/StageOwner.h"
#include "pet/stage/qt/ScenePicture.h"

#include <QFont>
#include <QImage>

#include <cmath>
#include <cstring>

namespace {

using QtGeometry::ToQPoint;
using QtGeometry::ToQRect;
using QtGeometry::ToQSize;
using Picture = ArtStore::Picture;
using sim::PictureHolder;

// Held by the rules as holders; shown and copied from the art store's pictures.
constexpr std::array<Picture, 5> kHolderPictures{
    Picture::NibbetLeft, // NibbetGfx0
    Picture::NibbetRight, // NibbetGfx1
    Picture::FatLeft,    // NibbetFat0
    Picture::FatRight,   // NibbetFat1
    Picture::Gun,        // Gun
};

// A holder's number indexes both kHolderPictures and pictures, so the holders must take the values
// 0 to 4 in the order of that table.
std::size_t HolderIndex(PictureHolder holder)
{
    return static_cast<std::size_t>(holder);
}

gdi::Surface SurfaceFromImage(const QImage& image)
{
    // A surface keeps R, G, B, X bytes per pixel, rows unpadded, as QImage's RGBX8888 does.
    const QImage rgbx = image.convertToFormat(QImage::Format_RGBX8888);
    gdi::Surface surface(rgbx.width(), rgbx.height());
    const auto rowBytes = static_cast<std::size_t>(rgbx.width()) * 4;
    auto* bits = reinterpret_cast<uchar*>(surface.Bits());
    for (int y = 0; y < rgbx.height(); ++y)
        std::memcpy(bits + static_cast<std::size_t>(y) * rowBytes, rgbx.constScanLine(y), rowBytes);
    return surface;
}

// A rule's place on whole pixels: the control array keeps the exact value for reading back.
int WholePixels(float value)
{
    // lround sends halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<int>(std::lround(value));
}

} // namespace

PetStage::PetStage(QWidget& window, const ArtStore& artStore, StageOwner& stageOwner)
    : art(artStore)
    , owner(stageOwner)
    , stageSurface(WindowLayout::kStage.width, WindowLayout::kStage.height, gdi::PixelFormat::Colour,
                   PetColours::kStage)
    , bubbleSurface(WindowLayout::kBubble.width, WindowLayout::kBubble.height, gdi::PixelFormat::Colour,
                    PetColours::kStage)
{
    stageDc = drawingLayer.CreateDcForSurface(stageSurface);
    bubbleDc = drawingLayer.CreateDcForSurface(bubbleSurface);
    // Only the bubble's context has its pen set here.
    drawingLayer.SetPenColor(bubbleDc, PetColours::kInk);
    BuildGdiPictures();
    BuildStage(window);
}

PetStage::~PetStage() = default;

void PetStage::Present()
{
    picBox->Present();
}

void PetStage::BuildGdiPictures()
{
    // pictures needs one slot for each entry of kHolderPictures, because each slot is filled from
    // the entry at its own index.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i].surface = SurfaceFromImage(art.Image(kHolderPictures[i]));
        pictures[i].dc = drawingLayer.CreateDcForSurface(pictures[i].surface);
    }
    scratch.surface = SurfaceFromImage(art.Image(Picture::Scratch));
    scratch.dc = drawingLayer.CreateDcForSurface(scratch.surface);
}


void PetStage::BuildStage(QWidget& window)
{
    picBox = new StageScene(&window);
    picBox->setGeometry(ToQRect(WindowLayout::kStage));
    picBox->SetDrawing(&stageSurface);

    // Labels lie beneath every picture on the stage.
    lblBIF = picBox->Make<SceneWord>(QStringLiteral("BIF"));
    lblBIF->resize(ToQSize(WindowLayout::kBifSize));
    Place(lblBIF, WindowLayout::kBif.x, WindowLayout::kBif.y);
    // Each control's X is stored beside its item, so X returns what was set rather than the item's
    // rounded place.
    controlX[static_cast<std::size_t>(Control::Bif)] = WindowLayout::kBif.x;
    lblBIF->hide();

    picNibbet = picBox->Make<ScenePicture>(art.Pixmap(Picture::NibbetRight));
    Place(picNibbet, WindowLayout::kNibbet.x, WindowLayout::kNibbet.y);
    controlX[static_cast<std::size_t>(Control::Nibbet)] = WindowLayout::kNibbet.x;
    // Nothing in this file moves the nibbet up or down, so NibbetY keeps reporting this value.
    nibbetY = WindowLayout::kNibbet.y;

    picGlove = picBox->Make<ScenePicture>(art.Pixmap(Picture::Glove));
    Place(picGlove, WindowLayout::kGlove.x, WindowLayout::kGlove.y);
    controlX[static_cast<std::size_t>(Control::Glove)] = WindowLayout::kGlove.x;
    picGlove->hide();

    picCandy = picBox->Make<ScenePicture>(art.Pixmap(Picture::Candy));
    Place(picCandy, WindowLayout::kCandy.x, WindowLayout::kCandy.y);
    controlX[static_cast<std::size_t>(Control::Candy)] = WindowLayout::kCandy.x;
    picCandy->hide();

    auto* poopTemplate = picBox->Make<ScenePicture>(art.Pixmap(Picture::Poop));
    picPoop.SetTemplate(*poopTemplate, WindowLayout::kPoopTemplate.x, WindowLayout::kPoopTemplate.y);
    // Hidden because it serves only as the array's element 0, which never shows as a dropping.
    poopTemplate->hide();

    picBubble = picBox->Make<SceneBubble>(bubbleSurface);
    picBubble->move(ToQPoint(WindowLayout::kBubble.TopLeft()));
    controlX[static_cast<std::size_t>(Control::Bubble)] = WindowLayout::kBubble.x;
    lblSpeak = &picBubble->Label();
    lblSpeak->move(ToQPoint(WindowLayout::kSpeak));
    picBubble->hide();
}


SceneItem* PetStage::ControlItem(Control control) const
{
    switch (control) {
    case Control::Nibbet: return picNibbet;
    case Control::Bubble: return picBubble;
    case Control::Candy: return picCandy;
    case Control::Glove: return picGlove;
    case Control::Bif: return lblBIF;
    }
    // Reached only for a value outside the enumeration; the nibbet stands in so that no caller
    // gets null.
    return picNibbet;
}

void PetStage::Place(SceneItem* item, float x, float y)
{
    item->move(WholePixels(x), WholePixels(y));
}

void PetStage::Show(Control control)
{
    // The font is fitted before the first show, so the word is already sized when it appears.
    if (control == Control::Bif)
        FitBifToItsFont();
    ControlItem(control)->show();
}

// The label's font is looked up when the word is first shown: finding a font costs the start-up
// several milliseconds, and most runs see the word late or never.
void PetStage::FitBifToItsFont()
{
    if (bifFontSet)
        return;
    // Set first, so each later show skips the font lookup.
    bifFontSet = true;
    QFont courier(QStringLiteral("DejaVu Sans Mono"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setItalic(true);
    courier.setPixelSize(13); // 9.75 pt at 96 dots per inch
    // Like every picture on the stage, the word is ink on the stage colour: smoothed edges would
    // blur it into a paler grey than the glove it belongs to.
    courier.setStyleStrategy(QFont::NoAntialias);
    lblBIF->setFont(courier);
    // Measures the word in this font, which replaces the fixed kBifSize set in BuildStage.
    lblBIF->adjustSize();
}

void PetStage::Hide(Control control)
{
    ControlItem(control)->hide();
}

float PetStage::X(Control control) const
{
    return controlX[static_cast<std::size_t>(control)];
}

void PetStage::SetX(Control control, float x)
{
    controlX[static_cast<std::size_t>(control)] = x;
    SceneItem* item = ControlItem(control);
    // Only X changes, and Y stays where it is. The stored value keeps the fraction the rounding
    // drops: 10.4 is stored, but the item is drawn at 10.
    item->move(WholePixels(x), item->y());
}

float PetStage::NibbetY() const
{
    return nibbetY;
}

float PetStage::NibbetWidth() const
{
    return static_cast<float>(picNibbet->width());
}

const QPixmap& PetStage::PixmapFor(PictureHolder holder) const
{
    return art.Pixmap(kHolderPictures[HolderIndex(holder)]);
}

void PetStage::SetNibbetPicture(PictureHolder from)
{
    nibbetPicture = from;
    // NibbetPicture returns the holder stored here, not anything read back from the item.
    picNibbet->SetPicture(PixmapFor(from));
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
    // Filling the surface alone shows nothing; DrawingChanged reports it for the next repaint.
    stageSurface.Fill(PetColours::kStage);
    picBox->DrawingChanged();
}

PetStage::GdiPicture& PetStage::PictureFor(PictureHolder holder)
{
    return pictures[HolderIndex(holder)];
}

const PetStage::GdiPicture& PetStage::PictureFor(PictureHolder holder) const
{
    return pictures[HolderIndex(holder)];
}

void PetStage::PaintPicture(PictureHolder picture, float x, float y)
{
    const GdiPicture& source = PictureFor(picture);
    // The whole source picture is copied at its rounded place, and the same rectangle is reported.
    // For example, a 36 x 52 picture at (10.6, 3.2) covers (11, 3, 36, 52).
    drawingLayer.BitBlt(stageDc, WholePixels(x), WholePixels(y), source.surface.width(), source.surface.height(),
                        source.dc, 0, 0, gdi::RasterOp::SrcCopy);
    picBox->DrawingChanged(QRect(WholePixels(x), WholePixels(y), source.surface.width(), source.surface.height()));
}

gdi::HDC PetStage::StageDc()
{
    // Whatever is drawn through it is sent with the stage's next repaint.
    picBox->DrawingChanged();
    return stageDc;
}

void PetStage::RefreshStage()
{
    // Unlike the drawing calls, which wait for a later repaint, this marks the whole scene and
    // presents it at once.
    picBox->MarkAllDirty();
    picBox->Present();
}

void PetStage::ClearBubble()
{
    bubbleSurface.Fill(PetColours::kStage);
    picBubble->DrawingChanged();
}

gdi::HDC PetStage::BubbleDc()
{
    // Whatever is drawn through it is sent with the stage's next repaint.
    picBubble->DrawingChanged();
    return bubbleDc;
}

void PetStage::SetSpeakText(const std::string& text)
{
    // fromStdString reads the bytes as UTF-8.
    lblSpeak->SetText(QString::fromStdString(text));
}

void PetStage::SetSpeakX(float x)
{
    // Each axis is rounded and set on its own, and the other keeps its current value.
    lblSpeak->move(WholePixels(x), lblSpeak->y());
}

void PetStage::SetSpeakY(float y)
{
    lblSpeak->move(lblSpeak->x(), WholePixels(y));
}

float PetStage::SpeakWidth() const
{
    return static_cast<float>(lblSpeak->width());
}

float PetStage::SpeakHeight() const
{
    return static_cast<float>(lblSpeak->height());
}

int PetStage::PoopElementCount() const
{
    // The count includes element 0, the hidden template.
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

PoopControlArray<ScenePicture>::PictureActions PetStage::PoopActions()
{
    // The dropping array works only through these callbacks, so its scene items are made and
    // deleted by the scene alone.
    return {
        .copyHidden =
            [this](const ScenePicture& original) {
                // A copy takes the original's pixmap and stays hidden until show is called.
                auto* copy = picBox->Make<ScenePicture>(original.Picture());
                copy->hide();
                return copy;
            },
        .remove = [this](ScenePicture& dropping) { picBox->Delete(&dropping); },
        .place = [](ScenePicture& dropping, float x, float y) { Place(&dropping, x, y); },
        .sendToBack =
            [this](ScenePicture& dropping) {
                dropping.lower();
                // Lowering the dropping would put it under the BIF label, so the label is lowered
                // after it to stay beneath every picture.
                lblBIF->lower();
            },
        .show = [](ScenePicture& dropping) { dropping.show(); },
    };
}

gdi::HDC PetStage::ScratchDc()
{
    return scratch.dc;
}

float PetStage::ScratchWidth() const
{
    return static_cast<float>(scratch.surface.width());
}

float PetStage::ScratchHeight() const
{
    return static_cast<float>(scratch.surface.height());
}

void PetStage::StartTimer(Clock clock)
{
    // Timers belong to the owner; the stage only passes on the clock and the period.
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
    // The window lays itself out in logical pixels at 15 twips each; Qt scales them to the screen.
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

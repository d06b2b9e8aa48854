/*
 * Carries out the rules' Scene calls on picBox, the StageScene widget made on the window. Each
 * node the rules hand back is cast down to the Qt item type this scene made for it. The bubble's
 * calls act on the SpeakLabel inside it. Art pictures become gdi surfaces on first request and are
 * kept for the rules' raster copies. Present hands the marked changes to picBox, which draws and
 * sends them.
 */
#include "pet/stage/qt/WidgetScene.h"

#include "pet/core/WindowLayout.h"
#include "pet/stage/qt/QtGeometry.h"
#include "pet/stage/qt/SceneBubble.h"
#include "pet/stage/qt/SceneItem.h"
#include "pet/stage/qt/ScenePicture.h"
#include "pet/stage/qt/SceneWord.h"
#include "pet/stage/qt/SpeakLabel.h"
#include "pet/stage/qt/StageScene.h"

#include <QFont>
#include <QImage>

#include <cstring>

namespace {

// Converts to RGBX8888 so each pixel is four bytes in the surface's order. It then copies row by
// row through the image's scan lines into the surface's unpadded rows: a width of 3 gives 12 bytes
// a row.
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

// Every item was made by this scene, as one of the skin's own.
SceneItem& Own(SceneNode& node)
{
    return static_cast<SceneItem&>(node);
}

const SceneItem& Own(const SceneNode& node)
{
    return static_cast<const SceneItem&>(node);
}

// The bubble's words live in its SpeakLabel, which SetSpeakText, MoveSpeak and SpeakPlace act on.
SpeakLabel& LabelOf(SceneNode& bubble)
{
    return static_cast<SceneBubble&>(bubble).Label();
}

} // namespace

// picBox is a child of the window, which deletes it, so the scene keeps only a raw pointer.
WidgetScene::WidgetScene(QWidget& window, const ArtStore& artStore)
    : art(artStore)
    , picBox(new StageScene(&window))
{
    picBox->setGeometry(QtGeometry::ToQRect(WindowLayout::kStage));
}

WidgetScene::~WidgetScene() = default;

const gdi::Surface& WidgetScene::Surface(PetPicture picture) const
{
    // surfaces is mutable so this const call can fill the cache. A pointer once set is never reset
    // here, so the returned reference stays valid for the scene's life.
    auto& surface = surfaces[static_cast<std::size_t>(picture)];
    if (surface == nullptr)
        surface = std::make_unique<gdi::Surface>(SurfaceFromImage(art.Image(picture)));
    return *surface;
}

void WidgetScene::SetDrawing(const gdi::Surface& drawing)
{
    picBox->SetDrawing(&drawing);
}

void WidgetScene::DrawingChanged()
{
    picBox->DrawingChanged();
}

void WidgetScene::DrawingChanged(const gdi::Rect& area)
{
    // The rules' Rect has exclusive right and bottom edges while QRect takes a width and height:
    // left 10, right 30 gives width 20.
    picBox->DrawingChanged(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
}

SceneNode& WidgetScene::MakePicture(PetPicture picture)
{
    return *picBox->Make<ScenePicture>(art.Pixmap(picture));
}

SceneNode& WidgetScene::MakeCopy(const SceneNode& picture)
{
    // The source node must be a ScenePicture; the copy is a new item on top, made from its
    // picture.
    return *picBox->Make<ScenePicture>(static_cast<const ScenePicture&>(picture).Picture());
}

SceneNode& WidgetScene::MakeWord(int width, int height)
{
    // The text is always BIF. The size given here lasts only until FitWordToItsFont, whose
    // adjustSize fits the word to its font.
    auto* word = picBox->Make<SceneWord>(QStringLiteral("BIF"));
    word->resize(QSize(width, height));
    return *word;
}

SceneNode& WidgetScene::MakeBubble(const gdi::Surface& drawing)
{
    return *picBox->Make<SceneBubble>(drawing);
}

void WidgetScene::Delete(SceneNode& item)
{
    picBox->Delete(&Own(item));
}

void WidgetScene::Move(SceneNode& item, int x, int y)
{
    Own(item).move(x, y);
}

int WidgetScene::Y(const SceneNode& item) const
{
    return Own(item).y();
}

int WidgetScene::Width(const SceneNode& item) const
{
    return Own(item).width();
}

void WidgetScene::SetShown(SceneNode& item, bool shown)
{
    Own(item).setVisible(shown);
}

void WidgetScene::Lower(SceneNode& item)
{
    Own(item).lower();
}

void WidgetScene::SetPicture(SceneNode& item, PetPicture picture)
{
    static_cast<ScenePicture&>(item).SetPicture(art.Pixmap(picture));
}

void WidgetScene::FitWordToItsFont(SceneNode& node)
{
    auto& word = static_cast<SceneWord&>(node);
    QFont courier(QStringLiteral("DejaVu Sans Mono"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setItalic(true);
    courier.setPixelSize(13); // 9.75 pt at 96 dots per inch
    // Like every picture on the stage, the word is ink on the stage colour: smoothed edges would
    // blur it into a paler grey than the glove it belongs to.
    courier.setStyleStrategy(QFont::NoAntialias);
    word.setFont(courier);
    word.adjustSize();
}

void WidgetScene::SetSpeakText(SceneNode& bubble, const std::string& text)
{
    LabelOf(bubble).SetText(QString::fromStdString(text));
}

void WidgetScene::MoveSpeak(SceneNode& bubble, int x, int y)
{
    LabelOf(bubble).move(x, y);
}

gdi::Rect WidgetScene::SpeakPlace(const SceneNode& bubble) const
{
    const QRect place = static_cast<const SceneBubble&>(bubble).Label().geometry();
    // Converted back to exclusive edges: a label at 5,5 sized 40 by 10 gives right 45 and bottom
    // 15.
    return gdi::Rect{place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
}

void WidgetScene::BubbleDrawingChanged(SceneNode& bubble)
{
    static_cast<SceneBubble&>(bubble).DrawingChanged();
}

void WidgetScene::MarkAllChanged()
{
    picBox->MarkAllDirty();
}

void WidgetScene::Present()
{
    // Nothing is drawn or sent when nothing was marked changed since the last Present.
    picBox->Present();
}

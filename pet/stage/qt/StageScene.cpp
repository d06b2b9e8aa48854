#include "pet/stage/qt/StageScene.h"

#include "pet/stage/qt/StageColours.h"
#include "pet/stage/qt/SceneItem.h"
#include "pet/stage/qt/XWindowPixels.h"
#include "pet/gdi/Surface.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <cstring>

namespace {

// Both images are 32 bits a pixel; `part` lies inside `from`, and `part` moved to `at` inside `to`.
void CopyPixels(const QImage& from, const QRect& part, QImage& to, QPoint at)
{
    const auto bytes = static_cast<std::size_t>(part.width()) * 4;
    uchar* const toBits = to.bits();
    const qsizetype toStride = to.bytesPerLine();
    for (int row = 0; row < part.height(); ++row)
        std::memcpy(toBits + (at.y() + row) * toStride + at.x() * 4, from.constScanLine(part.y() + row) + part.x() * 4, bytes);
}

// Copies `area` of `from` but for `hole` (inside `area`, or empty), each at its place plus
// `offset` in `to`: the bands above and below the hole, and beside it.
void CopyAround(const QImage& from, const QRect& area, const QRect& hole, QImage& to, QPoint offset)
{
    if (hole.isEmpty()) {
        CopyPixels(from, area, to, area.topLeft() + offset);
        return;
    }
    const QRect bands[] = {
        QRect(QPoint(area.left(), area.top()), QPoint(area.right(), hole.top() - 1)),
        QRect(QPoint(area.left(), hole.bottom() + 1), QPoint(area.right(), area.bottom())),
        QRect(QPoint(area.left(), hole.top()), QPoint(hole.left() - 1, hole.bottom())),
        QRect(QPoint(hole.right() + 1, hole.top()), QPoint(area.right(), hole.bottom())),
    };
    for (const QRect& band : bands) {
        if (!band.isEmpty())
            CopyPixels(from, band, to, band.topLeft() + offset);
    }
}

} // namespace

StageScene::StageScene(QWidget* parent)
    : PictureBox(parent, AutoSize::Off)
{
    // Every pixel of the stage is drawn by paintEvent: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

StageScene::~StageScene() = default;

void StageScene::SetDrawing(const gdi::Surface* surface)
{
    drawing = surface;
    DrawingChanged();
}

void StageScene::DrawingChanged(const QRect& area)
{
    drawingStale = true;
    MarkDirty(area);
}

void StageScene::Delete(SceneItem* item)
{
    const auto found = std::find_if(items.begin(), items.end(), [item](const auto& held) { return held.get() == item; });
    if (found == items.end())
        return;
    if (item->isVisible())
        MarkDirty(item->geometry());
    items.erase(found);
}

void StageScene::Lower(SceneItem& item)
{
    const auto found = std::find_if(items.begin(), items.end(), [&item](const auto& held) { return held.get() == &item; });
    if (found == items.end() || found == items.begin())
        return;
    std::rotate(items.begin(), found, found + 1);
    if (item.isVisible())
        MarkDirty(item.geometry());
}

int StageScene::StackingIndex(const SceneItem* item) const
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == item)
            return static_cast<int>(i);
    }
    return -1;
}

void StageScene::MarkDirty(const QRect& area)
{
    dirty |= area & rect();
}

void StageScene::Present()
{
    if (dirty.isEmpty())
        return;
    const QRect area = dirty;
    dirty = QRect();
    // Once a tick has found the X window's own way, the next ones take it without asking Qt again.
    if (straight != nullptr && straight->Valid() && isVisible() && SendStraight(straightOffset, area))
        return;
    if (!PresentDirectly(area))
        repaint(area);
}

bool StageScene::PresentDirectly(const QRect& area)
{
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    const QWindow* handle = top->windowHandle();
    // Until the window has been painted whole once, Qt's own repaint does it.
    if (store == nullptr || handle == nullptr || !isVisible() || !handle->isExposed() || store->size() != top->size())
        return false;
    const QPoint offset = mapTo(top, QPoint(0, 0));
    if (PresentStraight(*store, offset, area))
        return true;
    const QRegion region(area.translated(offset));
    store->beginPaint(region);
    QPaintDevice* device = store->paintDevice();
    if (device->devType() != QInternal::Image || !CopyInto(*static_cast<QImage*>(device), offset, area)) {
        QPainter painter(device);
        painter.setClipRegion(region);
        painter.translate(offset);
        Draw(painter, area);
    }
    store->endPaint();
    store->flush(region, top->windowHandle());
    return true;
}

bool StageScene::PresentStraight(QBackingStore& store, QPoint offset, const QRect& area)
{
    QWindow* handle = window()->windowHandle();
    if (straight == nullptr || !straight->Serves(*handle, store) || straightOffset != offset) {
        // Asked again only when the native window or its backing store is a new one.
        if (straight == nullptr && straightTriedFor == handle->winId() && straightTriedStore == &store)
            return false;
        straightTriedFor = handle->winId();
        straightTriedStore = &store;
        straightOffset = offset;
        straight = XWindowPixels::For(*handle, store);
        if (straight == nullptr)
            return false;
    }
    return SendStraight(offset, area);
}

bool StageScene::SendStraight(QPoint offset, const QRect& area)
{
    QImage* picture = straight->Picture();
    if (picture == nullptr || !CopyInto(*picture, offset, area))
        return false;
    straight->Show(*picture, area.translated(offset));
    return true;
}

void StageScene::moveEvent(QMoveEvent* event)
{
    // The stage's place in the window is where its pixels go.
    straight.reset();
    PictureBox::moveEvent(event);
}

bool StageScene::event(QEvent* event)
{
    // On a screen of another scale the window's picture is a new one, of another pixel ratio: the
    // X window's own way is looked for afresh (it serves a picture of one pixel a stage pixel only).
    if (event->type() == QEvent::ScreenChangeInternal) {
        straight.reset();
        straightTriedFor = 0;
        straightTriedStore = nullptr;
    }
    return PictureBox::event(event);
}

void StageScene::paintEvent(QPaintEvent* event)
{
    // Qt gives its backing store a new picture only on the way to painting the window whole.
    if (straight != nullptr) {
        QWidget* top = window();
        if (top->windowHandle() == nullptr || top->backingStore() == nullptr
            || !straight->Serves(*top->windowHandle(), *top->backingStore()))
            straight.reset();
    }
    QPainter painter(this);
    Draw(painter, event->rect());
}

bool StageScene::CopyInto(QImage& target, QPoint offset, const QRect& area)
{
    RefreshDrawingImage();
    // A painter draws an opaque RGB32 picture into either format as a plain copy of its words, so
    // copying them is exact; scaled or translucent pixels take the painter.
    const bool copiesExactly = target.format() == QImage::Format_RGB32 || target.format() == QImage::Format_ARGB32_Premultiplied;
    if (!copiesExactly || target.devicePixelRatio() != 1.0 || drawingImage.isNull()
        || !QRect(QPoint(0, 0), target.size()).contains(area.translated(offset)))
        return false;
    // The drawing is not copied where the largest of the items covers it: a walking tick's area
    // is mostly the pet, which is copied over it anyway.
    QRect covered;
    for (const auto& item : items) {
        if (!item->isVisible() || !item->geometry().intersects(area))
            continue;
        const QImage* pixels = item->OpaquePixels();
        if (pixels == nullptr || pixels->size() != item->geometry().size())
            return false;
        const QRect part = item->geometry() & area;
        if (static_cast<qint64>(part.width()) * part.height() > static_cast<qint64>(covered.width()) * covered.height())
            covered = part;
    }
    CopyAround(drawingImage, area, covered, target, offset);
    for (const auto& item : items) {
        const QRect part = item->geometry() & area;
        if (item->isVisible() && !part.isEmpty())
            CopyPixels(*item->OpaquePixels(), part.translated(-item->pos()), target, part.topLeft() + offset);
    }
    return true;
}

void StageScene::RefreshDrawingImage()
{
    if (drawingStale && drawing != nullptr && drawing->Bits() != nullptr) {
        // The surface's 0x00BBGGRR words are R, G, B, X bytes in memory.
        const QImage shared(reinterpret_cast<const uchar*>(drawing->Bits()), drawing->width(), drawing->height(),
                            drawing->width() * 4, QImage::Format_RGBX8888);
        drawingImage = shared.convertToFormat(QImage::Format_RGB32);
        drawingStale = false;
    }
}

void StageScene::Draw(QPainter& painter, const QRect& area)
{
    RefreshDrawingImage();
    if (!drawingImage.isNull())
        painter.drawImage(area.topLeft(), drawingImage, area);
    else
        painter.fillRect(area, StageColours::Stage);
    for (const auto& item : items) {
        if (item->isVisible() && item->geometry().intersects(area))
            item->Paint(painter);
    }
}

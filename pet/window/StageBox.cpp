/*
 * Holds stage items back to front, keeps one dirty rectangle and repaints only that area on
 * Present. Make, Delete, Lower and SetDrawing mark the area they touch. paintEvent redraws the
 * drawing, or the stage colour without one, under the event's rectangle, then each visible item
 * overlapping it in stacking order.
 */
#include "StageBox.h"

#include "PetColours.h"
#include "StageItem.h"
#include "gdi/Surface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

StageBox::StageBox(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel of the stage is drawn by paintEvent: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

StageBox::~StageBox() = default;

void StageBox::SetDrawing(const gdi::Surface* surface)
{
    drawing = surface;
    // Dropping the old image first means a null surface, or one without bits, leaves the stage
    // filled with the stage colour.
    drawingImage = QImage();
    if (surface != nullptr && surface->Bits() != nullptr) {
        // The surface's 0x00BBGGRR words are R, G, B, X bytes in memory: shown without a copy.
        drawingImage = QImage(reinterpret_cast<const uchar*>(surface->Bits()), surface->width(), surface->height(),
                              surface->width() * 4, QImage::Format_RGBX8888);
    }
    MarkAllDirty();
}

void StageBox::Delete(StageItem* item)
{
    const auto found = std::find_if(items.begin(), items.end(), [item](const auto& held) { return held.get() == item; });
    if (found == items.end())
        return;
    // The area is marked before the erase, while the item still exists; a hidden item left no
    // pixels to clear.
    if (item->isVisible())
        MarkDirty(item->geometry());
    items.erase(found);
}

void StageBox::Lower(StageItem& item)
{
    const auto found = std::find_if(items.begin(), items.end(), [&item](const auto& held) { return held.get() == &item; });
    // An item not held, or already at the back (first), does not move.
    if (found == items.end() || found == items.begin())
        return;
    // Rotating the range up to and including the item moves it to index 0 and shifts the ones
    // before it up by one, keeping their order: lowering C in A B C gives C A B.
    std::rotate(items.begin(), found, found + 1);
    if (item.isVisible())
        MarkDirty(item.geometry());
}

int StageBox::StackingIndex(const StageItem* item) const
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == item)
            return static_cast<int>(i);
    }
    return -1;
}

void StageBox::MarkDirty(const QRect& area)
{
    // The union is one bounding rectangle: dirty (0,0 10x10) plus (20,0 5x5) becomes (0,0 25x10),
    // which also covers pixels nobody touched.
    dirty |= area & rect();
}

void StageBox::Present()
{
    if (dirty.isEmpty())
        return;
    // The area is copied and cleared first, so anything marked while the synchronous repaint runs
    // waits for the next Present instead of being lost.
    const QRect area = dirty;
    dirty = QRect();
    repaint(area);
}

void StageBox::paintEvent(QPaintEvent* event)
{
    const QRect area = event->rect();
    QPainter painter(this);
    if (!drawingImage.isNull())
        painter.drawImage(area.topLeft(), drawingImage, area);
    else
        painter.fillRect(area, PetColours::Stage);
    for (const auto& item : items) {
        if (item->isVisible() && item->geometry().intersects(area))
            item->Paint(painter);
    }
}

// Accepting each mouse event keeps it from reaching the window beneath.
void StageBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void StageBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void StageBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void StageBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

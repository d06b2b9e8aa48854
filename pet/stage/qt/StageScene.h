#pragma once

#include "pet/stage/qt/PictureBox.h"

#include <QImage>
#include <QRect>
#include <QWindow>

#include <memory>
#include <vector>

class QBackingStore;
class QPainter;
class SceneItem;
class XWindowPixels;

namespace gdi {
class Surface;
}

// picBox, the stage: one widget that draws its persistent drawing and every control on it (the
// pet, the props, the droppings, the bubble, the word "BIF") into the window's picture itself.
// Changes are collected as one dirty rectangle, which Present() (called by the window when a
// handler of the rules returns) draws straight into the window's backing store and sends to the
// display at once: each tick costs one small image sent, with no paint event and no event posted
// to do it. Full repaints (exposure, first showing) draw the same way through paintEvent. Qt's
// backing store is the window system's own way in, so the same path serves every desktop Qt draws
// on, opaque or translucent; on X the changed pixels leave it as one request of their own (see
// XWindowPixels). As a picture box it keeps the mouse to itself: a press on the stage never drags
// the window or opens its menu.
class StageScene : public PictureBox {
    Q_OBJECT

public:
    explicit StageScene(QWidget* parent);
    ~StageScene() override;

    // The stage's persistent drawing; the surface stays owned by the caller and must outlive the
    // stage. Changes made to it through device contexts are announced with DrawingChanged.
    void SetDrawing(const gdi::Surface* surface);
    void DrawingChanged(const QRect& area);
    void DrawingChanged() { DrawingChanged(rect()); }

    // A new item on top of the others, owned by the stage until Delete.
    template <class Item, class... Args>
    Item* Make(Args&&... args)
    {
        auto item = std::make_unique<Item>(*this, std::forward<Args>(args)...);
        Item* made = item.get();
        items.push_back(std::move(item));
        MarkDirty(made->geometry());
        return made;
    }
    void Delete(SceneItem* item);
    void Lower(SceneItem& item);
    // Back to front; the index of an item that is not on the stage is -1.
    int StackingIndex(const SceneItem* item) const;
    int ItemCount() const { return static_cast<int>(items.size()); }

    // Stage pixels to draw again at the next Present (clipped to the stage).
    void MarkDirty(const QRect& area);
    void MarkAllDirty() { MarkDirty(rect()); }
    QRect Dirty() const { return dirty; }
    // Draws what changed since the last Present and sends it to the display now.
    void Present();
    // Draws the stage's pixels within `area` (stage pixels) with a painter set to stage pixels.
    void Draw(QPainter& painter, const QRect& area);
    // Copies the stage's pixels within `area` into `target` (moved by `offset`) without a painter
    // when all of them are opaque pixels in the target's own format: so is every walking tick,
    // and setting up a painter on the window's picture costs such a tick more than the copy.
    // False, with nothing copied, where only a painter draws them right.
    bool CopyInto(QImage& target, QPoint offset, const QRect& area);
    // Whether Present sends the changed pixels to the window as one request of its own (tests).
    bool SendsStraight() const { return straight != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool PresentDirectly(const QRect& area);
    // Where the window's pixels can go to the display without Qt's paint and flush (X): copies
    // and sends them that way. False, with nothing drawn, elsewhere.
    bool PresentStraight(QBackingStore& store, QPoint offset, const QRect& area);
    // Copies the stage's `area` into the picture of `straight`, the stage placed at `offset`, and
    // sends it; false, with nothing drawn, where only a painter draws it right.
    bool SendStraight(QPoint offset, const QRect& area);
    void RefreshDrawingImage();

    const gdi::Surface* drawing = nullptr;
    QImage drawingImage; // the surface's pixels in the display's own format, copied when they change
    bool drawingStale = true;
    std::vector<std::unique_ptr<SceneItem>> items; // back to front
    QRect dirty;
    std::unique_ptr<XWindowPixels> straight;
    QPoint straightOffset; // the stage's place in the window, where `straight` sends its pixels
    WId straightTriedFor = 0;
    const QBackingStore* straightTriedStore = nullptr;
};

#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class StageItem;

namespace gdi {
class Surface;
}

// picBox, the stage: one widget that draws its persistent drawing and every control on it (the
// pet, the props, the droppings, the bubble, the word "BIF") into the window's picture itself.
// Changes are collected as one dirty rectangle and sent in one synchronous repaint by Present(),
// which the window calls when a handler of the rules returns: each tick sends the display only
// the pixels the tick touched, with no event posted to do it. The same path serves every window
// system Qt draws on, opaque or translucent. Like every picture box it keeps the mouse to itself:
// a press on the stage never drags the window or opens its menu.
class StageBox : public QWidget {
    Q_OBJECT

public:
    explicit StageBox(QWidget* parent);
    ~StageBox() override;

    // The stage's persistent drawing; the surface stays owned by the caller and must outlive the
    // stage. Changes made to it through device contexts are announced with MarkDirty.
    void SetDrawing(const gdi::Surface* surface);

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
    void Delete(StageItem* item);
    void Lower(StageItem& item);
    // Back to front; the index of an item that is not on the stage is -1.
    int StackingIndex(const StageItem* item) const;
    int ItemCount() const { return static_cast<int>(items.size()); }

    // Stage pixels to draw again at the next Present (clipped to the stage).
    void MarkDirty(const QRect& area);
    void MarkAllDirty() { MarkDirty(rect()); }
    QRect Dirty() const { return dirty; }
    // Draws what changed since the last Present and sends it to the display now.
    void Present();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const gdi::Surface* drawing = nullptr;
    QImage drawingImage; // the surface's pixels, shared without a copy
    std::vector<std::unique_ptr<StageItem>> items; // back to front
    QRect dirty;
};

#pragma once

#include "pet/stage/qt/StagePlace.h"

#include "pet/core/SceneNode.h"

class QImage;
class QPainter;
class StageScene;

// One control on the stage: a place, a size, shown or hidden. It is no widget: the stage draws
// it into its own picture, so moving it costs the stage one repaint of the pixels it touched,
// never a window-system move. The calls mirror the widget calls the window has always made.
class SceneItem : public StagePlace, public SceneNode {
public:
    explicit SceneItem(StageScene& stage);
    SceneItem(const SceneItem&) = delete;
    SceneItem& operator=(const SceneItem&) = delete;

    bool isVisible() const { return shown; }

    void move(QPoint to);
    void move(int x, int y) { move(QPoint(x, y)); }
    void resize(QSize to);
    void setGeometry(const QRect& to);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool visible);
    // Puts the item behind every other item on the stage.
    void lower();

    // Draws the item at its place in stage pixels; the painter is clipped to what needs drawing.
    virtual void Paint(QPainter& painter) const = 0;
    // The item's look as opaque 32-bit pixels of its own size, which the stage may copy straight
    // into the window; null when only a painter draws it right.
    virtual const QImage* OpaquePixels() const { return nullptr; }

protected:
    // Whatever the item shows inside its place changed: the stage redraws that part.
    void ContentChanged() const;
    void ContentChanged(const QRect& part) const;

private:
    void PlaceChanged(const QRect& before);

    StageScene& stage;
    bool shown = true;
};

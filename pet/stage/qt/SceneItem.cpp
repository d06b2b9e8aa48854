/*
 * Keeps an item's rectangle and visibility and tells the stage which stage pixels to repaint;
 * setGeometry and setVisible do nothing when the value is unchanged.
 */
#include "pet/stage/qt/SceneItem.h"

#include "pet/stage/qt/StageScene.h"

SceneItem::SceneItem(StageScene& stage)
    : stage(stage)
{
}

void SceneItem::move(QPoint to)
{
    setGeometry(QRect(to, place.size()));
}

void SceneItem::resize(QSize to)
{
    setGeometry(QRect(place.topLeft(), to));
}

void SceneItem::setGeometry(const QRect& to)
{
    if (to == place)
        return;
    const QRect before = place;
    place = to;
    PlaceChanged(before);
}

void SceneItem::setVisible(bool visible)
{
    if (visible == shown)
        return;
    shown = visible;
    stage.MarkDirty(place);
}

void SceneItem::lower()
{
    stage.Lower(*this);
}

void SceneItem::ContentChanged() const
{
    ContentChanged(QRect(QPoint(0, 0), place.size()));
}

void SceneItem::ContentChanged(const QRect& part) const
{
    // The part is in item coordinates: it is moved into stage coordinates and cut to the item, and
    // a hidden item marks nothing.
    if (shown)
        stage.MarkDirty(part.translated(place.topLeft()) & place);
}

void SceneItem::PlaceChanged(const QRect& before)
{
    if (!shown)
        return;
    // Both rectangles are marked, so the pixels the item left are redrawn too.
    stage.MarkDirty(before);
    stage.MarkDirty(place);
}

/*
 * Keeps an item's place and visibility and turns each change into dirty stage areas. move and
 * resize both go through setGeometry, so every change of place marks the old rectangle and the new
 * one.
 */
#include "stage/StageItem.h"

#include "stage/StageBox.h"

StageItem::StageItem(StageBox& stage)
    : stage(stage)
{
}

void StageItem::move(QPoint to)
{
    setGeometry(QRect(to, place.size()));
}

void StageItem::resize(QSize to)
{
    setGeometry(QRect(place.topLeft(), to));
}

void StageItem::setGeometry(const QRect& to)
{
    if (to == place)
        return;
    const QRect before = place;
    place = to;
    PlaceChanged(before);
}

void StageItem::setVisible(bool visible)
{
    if (visible == shown)
        return;
    shown = visible;
    stage.MarkDirty(place);
}

void StageItem::lower()
{
    stage.Lower(*this);
}

void StageItem::ContentChanged() const
{
    ContentChanged(QRect(QPoint(0, 0), place.size()));
}

void StageItem::ContentChanged(const QRect& part) const
{
    // part is relative to the item: (0, 0, 5, 5) on an item at (10, 20) marks (10, 20, 5, 5), cut
    // to the item.
    if (shown)
        stage.MarkDirty(part.translated(place.topLeft()) & place);
}

void StageItem::PlaceChanged(const QRect& before)
{
    if (!shown)
        return;
    stage.MarkDirty(before);
    stage.MarkDirty(place);
}

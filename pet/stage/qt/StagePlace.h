#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where something drawn by the stage sits and how large it is, read with the calls a widget
// answers to, so the window reads its stage's items as it reads its controls.
class StagePlace {
public:
    QPoint pos() const { return place.topLeft(); }
    int x() const { return place.x(); }
    int y() const { return place.y(); }
    QSize size() const { return place.size(); }
    int width() const { return place.width(); }
    int height() const { return place.height(); }
    QRect geometry() const { return place; }
    QRect rect() const { return QRect(QPoint(0, 0), place.size()); }

protected:
    QRect place;
};

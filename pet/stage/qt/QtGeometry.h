#pragma once

#include "pet/core/LayoutGeometry.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The shared layout's places and sizes as Qt's.
namespace QtGeometry {

constexpr QPoint ToQPoint(LayoutGeometry::Point point) { return QPoint(point.x, point.y); }
constexpr QSize ToQSize(LayoutGeometry::Size size) { return QSize(size.width, size.height); }
constexpr QRect ToQRect(LayoutGeometry::Rect rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

} // namespace QtGeometry

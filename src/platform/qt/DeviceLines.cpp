/*
 * Rounds a line's ends to whole screen pixels through the painter's device transform, then maps
 * the rectangle back, since fillRect takes the painter's own coordinates. Outline builds a frame
 * from four such lines.
 */
#include "platform/qt/DeviceLines.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace devicelines {

void Fill(QPainter& painter, int x0, int y0, int x1, int y1, const QColor& color) {
    const QTransform& toDevice = painter.deviceTransform();
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The small addition keeps a ratio computed as 1.9999999 from being floored to 1. A ratio of
    // 1.5 gives a width of 1, and one below 1 still gives 1.
    const int width = std::max(1, static_cast<int>(std::floor(ratio + 1e-6)));
    // Where each end pixel starts on the screen, and a line's width of screen pixels on.
    const QPointF a = toDevice.map(QPointF(x0, y0)), b = toDevice.map(QPointF(x1, y1));
    const double left = std::round(a.x()), top = std::round(a.y());
    const double right = std::round(b.x()) + (x1 == x0 ? width : std::round(ratio));
    const double bottom = std::round(b.y()) + (y1 == y0 ? width : std::round(ratio));
    const QRectF shown =
        toDevice.inverted().mapRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    painter.save();
    // Smoothing would blur the edges if the mapping back left them slightly off the grid.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(shown, color);
    painter.restore();
}

void Outline(QPainter& painter, const QRect& r, const QColor& color) {
    const int x1 = r.left() + r.width(), y1 = r.top() + r.height();
    Fill(painter, r.left(), r.top(), x1, r.top(), color);
    Fill(painter, r.left(), y1, x1, y1, color);
    Fill(painter, r.left(), r.top(), r.left(), y1, color);
    Fill(painter, x1, r.top(), x1, y1, color);
}

} // namespace devicelines

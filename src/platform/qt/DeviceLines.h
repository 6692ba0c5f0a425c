#pragma once

// Lines of one of a widget's pixels, drawn on the screen's own pixel grid: on a screen of more
// pixels than the widget's, each line is the same whole number of the screen's pixels wide
// (the ratio rounded down), so a frame's sides look alike also at 1.25 or 1.5. At a ratio of 1
// they are the widget's pixels themselves. Private to the layer.

#include <QColor>
#include <QRect>

class QPainter;

namespace devicelines {

// The widget pixels (x0..x1, y0..y1), both ends included, as whole screen pixels.
void Fill(QPainter& painter, int x0, int y0, int x1, int y1, const QColor& color);

// The outline that drawRect(r) draws with a pen of one pixel: columns r.left() to
// r.left() + r.width() and rows r.top() to r.top() + r.height().
void Outline(QPainter& painter, const QRect& r, const QColor& color);

} // namespace devicelines

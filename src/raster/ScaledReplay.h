#pragma once

// A recorded picture drawn as shapes at any scale: what a zoomed view and a slide show.

#include <QPointF>
#include <QRectF>

class CDrawnPicture;
class QPainter;

namespace raster {

// Draws the picture's calls as shapes, k of the painter's pixels to one of the picture's,
// with the picture's point (0, 0) at origin. Lines and outlines are k pixels wide (and never
// thinner than a pixel of the device) through the centres of the pixels the bitmap sets;
// each text is in its font at k times its size. Given the part of the painter to cover, only
// what meets it is drawn: texts too small to read are left out, a circle smaller than a couple
// of the device's pixels is a dot of its outline's colour, and a picture whose cells of its
// index are that small is drawn from the index as dots of each cell's last colour.
void DrawScaled(QPainter& painter, const CDrawnPicture& picture, QPointF origin, double k,
                const QRectF& visible = QRectF());

// The picture on its background over the whole of visible, as DrawScaled draws it there.
void ShowScaled(QPainter& painter, const CDrawnPicture& picture, QPointF origin, double k,
                const QRectF& visible);

} // namespace raster

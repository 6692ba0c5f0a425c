#pragma once

// The picture as SVG, written straight out as it goes: the drawing calls become lines,
// ellipses, rectangles and texts with exact coordinates (whole pixels, or halves where a
// pixel's centre is meant), sized in pixels like the PNG. Memory stays the same whatever
// the size of the file. Private to the layer.

#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

class CDrawnPicture;
class CTiledImage;
class QIODevice;

// Writes the part crop of the plane on background into device: the record's calls when
// record is given, else the bitmap's pixels as an embedded image. With bTransparent the
// background is left clear, and so is every fill of its colour. False when a write fails.
bool WriteSvgPicture(const CDrawnPicture* record, const CTiledImage& bitmap, const QRect& crop,
                     QRgb background, bool bTransparent, const QString& title, QIODevice& device);

// Writes what a view of view's size shows of the record: its calls k times as large with the
// picture's point (0, 0) at origin, on background, cut to the view. False when a write fails.
bool WriteSvgView(const CDrawnPicture& record, QSize view, QPointF origin, double k,
                  QRgb background, const QString& title, QIODevice& device);

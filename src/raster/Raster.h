#pragma once

// Pixel rules of the drawing primitives, written straight into pixels: a plain RGB32 image
// or a tiled bitmap, with the same results. Everything is clipped to the target; nothing is
// read or written outside it, and a primitive whose box lies wholly outside changes nothing
// and costs next to nothing.

#include "raster/DrawCall.h"
#include "raster/TiledImage.h"

#include <QImage>

namespace raster {

// Fills x..x+cx-1, y..y+cy-1.
void FillRect(QImage& image, int x, int y, int cx, int cy, QRgb color);
void FillRect(CTiledImage& image, int x, int y, int cx, int cy, QRgb color);

// A 1-pixel line from (x0, y0) towards (x1, y1); the end point's own pixel is left out.
void Line(QImage& image, int x0, int y0, int x1, int y1, QRgb color);
void Line(CTiledImage& image, int x0, int y0, int x1, int y1, QRgb color);

// The ellipse inscribed in x l..r-1, y t..b-1: outlined in pen, filled with brush.
void Ellipse(QImage& image, int l, int t, int r, int b, QRgb pen, QRgb brush);
void Ellipse(CTiledImage& image, int l, int t, int r, int b, QRgb pen, QRgb brush);

// Copies a cx by cy block from (sx, sy) of src to (x, y) of dst, clipped to both.
void Copy(QImage& dst, int x, int y, int cx, int cy, const QImage& src, int sx, int sy);
void Copy(CTiledImage& dst, int x, int y, int cx, int cy, const CTiledImage& src, int sx, int sy);
void Copy(CTiledImage& dst, int x, int y, int cx, int cy, const QImage& src, int sx, int sy);

// Draws one call with the primitive it names.
void Draw(QImage& image, const DrawCall& call);
void Draw(CTiledImage& image, const DrawCall& call);

} // namespace raster

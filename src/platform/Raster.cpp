#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace raster {

namespace {

// The pixels of an image, taken once per primitive: QImage's own accessors check for
// sharing on every call.
struct Pixels {
    explicit Pixels(QImage& image)
        : bits(reinterpret_cast<QRgb*>(image.bits())),
          stride(static_cast<int>(image.bytesPerLine() / 4)), width(image.width()),
          height(image.height()) {}
    QRgb* Row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * stride; }
    void Plot(int x, int y, QRgb color) const {
        if (x >= 0 && y >= 0 && x < width && y < height)
            Row(y)[x] = color;
    }
    // Fills the span x0..x1 of row y, clipped.
    void Span(int y, int x0, int x1, QRgb color) const {
        if (y < 0 || y >= height)
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width - 1);
        if (x0 <= x1)
            std::fill(Row(y) + x0, Row(y) + x1 + 1, color);
    }
    QRgb* bits;
    int stride, width, height;
};

} // namespace

void FillRect(QImage& image, int x, int y, int cx, int cy, QRgb color) {
    if (image.isNull())
        return;
    const Pixels px(image);
    const int y0 = std::max(y, 0), y1 = std::min(y + cy, px.height);
    if (x <= 0 && x + cx >= px.width && px.stride == px.width) {
        // Whole rows of an image without padding: one run of memory.
        if (y0 < y1)
            std::fill(px.Row(y0), px.Row(y1), color);
        return;
    }
    for (int row = y0; row < y1; ++row)
        px.Span(row, x, x + cx - 1, color);
}

void Line(QImage& image, int x0, int y0, int x1, int y1, QRgb color) {
    // Bresenham from the start point; the loop stops before it plots the end point.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    const Pixels px(image);
    while (x0 != x1 || y0 != y1) {
        px.Plot(x0, y0, color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Ellipse(QImage& image, int l, int t, int r, int b, QRgb pen, QRgb brush) {
    const int w = r - l, h = b - t;
    if (w <= 0 || h <= 0)
        return;
    // A pixel belongs to the ellipse when its centre lies inside the ellipse that touches
    // the outer edges of the bounding pixels. Each row is one span; a pixel of a span is on
    // the outline when the row above or below does not reach over it.
    const double cx = l + w / 2.0, cy = t + h / 2.0, ax = w / 2.0, ay = h / 2.0;
    int stackLeft[128], stackRight[128];
    std::vector<int> heapLeft, heapRight;
    int* left = stackLeft;
    int* right = stackRight;
    if (h > 128) {
        heapLeft.resize(static_cast<std::size_t>(h));
        heapRight.resize(static_cast<std::size_t>(h));
        left = heapLeft.data();
        right = heapRight.data();
    }
    const Pixels px(image);
    for (int i = 0; i < h; ++i) {
        const double dy = (t + i + 0.5 - cy) / ay;
        const double half = ax * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        left[i] = static_cast<int>(std::ceil(cx - half - 0.5));
        right[i] = static_cast<int>(std::floor(cx + half - 0.5));
        left[i] = std::clamp(left[i], l, r - 1);
        right[i] = std::clamp(right[i], l, r - 1);
    }
    for (int i = 0; i < h; ++i) {
        const int y = t + i;
        if (left[i] > right[i])
            continue;
        // Outline where this row reaches beyond its neighbours; inside, the brush.
        const int innerL = std::max(i > 0 ? left[i - 1] : r, i + 1 < h ? left[i + 1] : r);
        const int innerR = std::min(i > 0 ? right[i - 1] : l - 1, i + 1 < h ? right[i + 1] : l - 1);
        const int fillL = std::max(left[i] + 1, innerL), fillR = std::min(right[i] - 1, innerR);
        if (fillL <= fillR) {
            px.Span(y, left[i], fillL - 1, pen);
            px.Span(y, fillL, fillR, brush);
            px.Span(y, fillR + 1, right[i], pen);
        } else {
            px.Span(y, left[i], right[i], pen);
        }
    }
}

void Copy(QImage& dst, int x, int y, int cx, int cy, const QImage& src, int sx, int sy) {
    // Clip the block to the source, then to the destination, moving both corners together.
    if (sx < 0)
        cx += sx, x -= sx, sx = 0;
    if (sy < 0)
        cy += sy, y -= sy, sy = 0;
    if (x < 0)
        cx += x, sx -= x, x = 0;
    if (y < 0)
        cy += y, sy -= y, y = 0;
    cx = std::min({cx, src.width() - sx, dst.width() - x});
    cy = std::min({cy, src.height() - sy, dst.height() - y});
    if (cx <= 0 || cy <= 0)
        return;
    const Pixels to(dst);
    const QRgb* from = reinterpret_cast<const QRgb*>(src.constBits());
    const std::ptrdiff_t fromStride = src.bytesPerLine() / 4;
    for (int row = 0; row < cy; ++row) {
        const QRgb* line = from + (sy + row) * fromStride + sx;
        std::copy(line, line + cx, to.Row(y + row) + x);
    }
}

} // namespace raster

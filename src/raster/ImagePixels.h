#pragma once

// Rows of a plain image for the drawing primitives and the text stamps that write straight
// into it. Private to the layer.

#include <QImage>

#include <algorithm>
#include <cstddef>

namespace raster {

// The pixels of a plain image, taken once per primitive: QImage's own accessors check for
// sharing on every call.
struct ImagePixels {
    explicit ImagePixels(QImage& image)
        : bits(reinterpret_cast<QRgb*>(image.bits())),
          stride(static_cast<int>(image.bytesPerLine() / 4)), w(image.width()), h(image.height()) {}
    int width() const { return w; }
    int height() const { return h; }
    QRgb* Row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * stride; }
    QRgb Pixel(int x, int y) const { return Row(y)[x]; }
    void Plot(int x, int y, QRgb color) const {
        if (x >= 0 && y >= 0 && x < w && y < h)
            Row(y)[x] = color;
    }
    // Fills the span x0..x1 of row y, clipped.
    void Span(int y, int x0, int x1, QRgb color) const {
        if (y < 0 || y >= h)
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, w - 1);
        if (x0 <= x1)
            std::fill(Row(y) + x0, Row(y) + x1 + 1, color);
    }
    // A line's pixels, as a tiled bitmap's dots write them.
    struct ImageDots {
        const ImagePixels& px;
        QRgb color;
        void Plot(int x, int y) const { px.Plot(x, y, color); }
    };
    ImageDots Dots(QRgb color) const { return {*this, color}; }
    // A text's rows of one colour, as a tiled bitmap's ink writes them.
    struct ImageInk {
        const ImagePixels& px;
        QRgb color;
        void Span(int y, int x0, int x1) const { px.Span(y, x0, x1, color); }
        template <class Runs> bool Stamp(int x, int y, const QRect& box, const Runs& runs) const {
            if (x + box.left() < 0 || y + box.top() < 0 || x + box.right() >= px.w ||
                y + box.bottom() >= px.h)
                return false;
            for (const auto& run : runs)
                std::fill(px.Row(y + run.y) + x + run.x0, px.Row(y + run.y) + x + run.x1 + 1,
                          color);
            return true;
        }
    };
    ImageInk Ink(QRgb color) const { return {*this, color}; }
    void Fill(int x, int y, int cx, int cy, QRgb color) const {
        const int y0 = std::max(y, 0), y1 = std::min(y + cy, h);
        if (x <= 0 && x + cx >= w && stride == w) {
            // Whole rows of an image without padding: one run of memory.
            if (y0 < y1)
                std::fill(Row(y0), Row(y1), color);
            return;
        }
        for (int row = y0; row < y1; ++row)
            Span(row, x, x + cx - 1, color);
    }
    QRgb* bits;
    int stride, w, h;
};

} // namespace raster

#include "raster/Raster.h"

#include "raster/CircleStamp.h"
#include "raster/GlyphCache.h"
#include "raster/ImagePixels.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace raster {

namespace {

// Whether the box x0..x1, y0..y1 misses the target altogether.
template <class Target> bool Outside(const Target& px, int x0, int y0, int x1, int y1) {
    return x1 < 0 || y1 < 0 || x0 >= px.width() || y0 >= px.height();
}

// Bresenham's steps of the line from (x0, y0) to (x1, y1) that can reach a target w by h,
// with the state the walk from the start would have at the first of them. Along the line's
// longer side every step moves one pixel; along the other, after n steps, the walk has moved
// (2 * shorter * n + longer) / (2 * longer) pixels, and its error follows from both. So the
// steps before the longer side's coordinate enters the target, and those after it leaves,
// are left out without changing a pixel of the others.
struct LineSteps {
    int x, y, err;
    std::int64_t nFirst, nLast; // the steps taken, counted from 0; none when nFirst > nLast
};

LineSteps StepsOnTarget(int x0, int y0, int x1, int y1, int w, int h) {
    const std::int64_t dx = std::abs(std::int64_t{x1} - x0), dy = std::abs(std::int64_t{y1} - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool bAlongX = dx >= dy;
    const std::int64_t nLonger = bAlongX ? dx : dy, nShorter = bAlongX ? dy : dx;
    // The steps whose coordinate along the longer side lies on the target.
    const std::int64_t c0 = bAlongX ? x0 : y0, nSide = bAlongX ? w : h;
    const int s = bAlongX ? sx : sy;
    std::int64_t nFirst = 0, nLast = nLonger - 1;
    if (s > 0)
        nFirst = std::max(nFirst, -c0), nLast = std::min(nLast, nSide - 1 - c0);
    else
        nFirst = std::max(nFirst, c0 - (nSide - 1)), nLast = std::min(nLast, c0);
    LineSteps steps{x0, y0, static_cast<int>(dx - dy), nFirst, nLast};
    if (nFirst <= 0 || nFirst > nLast)
        return steps;
    // Both sides are below 2^29, so the product fits.
    const std::int64_t nMoved = (2 * nShorter * nFirst + nLonger) / (2 * nLonger);
    const std::int64_t nAlongX = bAlongX ? nFirst : nMoved, nAlongY = bAlongX ? nMoved : nFirst;
    steps.x = static_cast<int>(x0 + sx * nAlongX);
    steps.y = static_cast<int>(y0 + sy * nAlongY);
    steps.err = static_cast<int>(dx - dy - nAlongX * dy + nAlongY * dx);
    return steps;
}

template <class Target> void DrawLine(Target& px, int x0, int y0, int x1, int y1, QRgb color) {
    if (Outside(px, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)))
        return;
    // Bresenham from the start point; the walk stops before it plots the end point. A line
    // longer than any target is begun where it can first reach this one; one so long that
    // its error would not fit an int is walked from its start, as ever.
    auto dots = px.Dots(color);
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    constexpr int kWalkedWhole = 1 << 29;
    const LineSteps steps = dx >= kWalkedWhole || -dy >= kWalkedWhole
                                ? LineSteps{x0, y0, dx + dy, 0, std::max(dx, -dy) - std::int64_t{1}}
                                : StepsOnTarget(x0, y0, x1, y1, px.width(), px.height());
    int x = steps.x, y = steps.y, err = steps.err;
    for (std::int64_t n = steps.nFirst; n <= steps.nLast; ++n) {
        dots.Plot(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The ellipse inscribed in l..r-1, t..b-1, row by row from its stamp: a plain image's rows
// are filled part by part, a tiled bitmap's copied from the stamp.
void DrawEllipse(ImagePixels& px, int l, int t, int r, int b, QRgb pen, QRgb brush) {
    const int w = r - l, h = b - t;
    if (w <= 0 || h <= 0 || Outside(px, l, t, r - 1, b - 1))
        return;
    const CCircleStamp& stamp = CCircleStamp::Of(w, h);
    for (int i = std::max(0, -t); i < h && t + i < px.height(); ++i) {
        const int y = t + i;
        stamp.RowAt(i).Parts(0, w - 1, [&](int a, int b, bool bInside) {
            px.Span(y, l + a, l + b, bInside ? brush : pen);
        });
    }
}

void DrawEllipse(CTiledImage& image, int l, int t, int r, int b, QRgb pen, QRgb brush) {
    const int w = r - l, h = b - t;
    if (w > 0 && h > 0 && !Outside(image, l, t, r - 1, b - 1))
        image.Circle(l, t, CCircleStamp::Of(w, h), pen, brush);
}

// The block clipped to the source, then to the destination, moving both corners together;
// false when nothing is left.
bool ClipBlock(int& x, int& y, int& cx, int& cy, int& sx, int& sy, QSize src, QSize dst) {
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
    return cx > 0 && cy > 0;
}

template <class Target, class Source>
void CopyBlock(Target& to, int x, int y, int cx, int cy, const Source& from, int sx, int sy) {
    for (int row = 0; row < cy; ++row)
        for (int col = 0; col < cx; ++col)
            to.Plot(x + col, y + row, from.Pixel(sx + col, sy + row));
}

} // namespace

void FillRect(QImage& image, int x, int y, int cx, int cy, QRgb color) {
    if (!image.isNull())
        ImagePixels(image).Fill(x, y, cx, cy, color);
}
void FillRect(CTiledImage& image, int x, int y, int cx, int cy, QRgb color) {
    image.Fill(x, y, cx, cy, color);
}

void Line(QImage& image, int x0, int y0, int x1, int y1, QRgb color) {
    ImagePixels px(image);
    DrawLine(px, x0, y0, x1, y1, color);
}
void Line(CTiledImage& image, int x0, int y0, int x1, int y1, QRgb color) {
    DrawLine(image, x0, y0, x1, y1, color);
}

void Ellipse(QImage& image, int l, int t, int r, int b, QRgb pen, QRgb brush) {
    ImagePixels px(image);
    DrawEllipse(px, l, t, r, b, pen, brush);
}
void Ellipse(CTiledImage& image, int l, int t, int r, int b, QRgb pen, QRgb brush) {
    DrawEllipse(image, l, t, r, b, pen, brush);
}

void Copy(QImage& dst, int x, int y, int cx, int cy, const QImage& src, int sx, int sy) {
    if (!ClipBlock(x, y, cx, cy, sx, sy, src.size(), dst.size()))
        return;
    const ImagePixels to(dst);
    const QRgb* from = reinterpret_cast<const QRgb*>(src.constBits());
    const std::ptrdiff_t fromStride = src.bytesPerLine() / 4;
    for (int row = 0; row < cy; ++row) {
        const QRgb* line = from + (sy + row) * fromStride + sx;
        std::copy(line, line + cx, to.Row(y + row) + x);
    }
}

void Copy(CTiledImage& dst, int x, int y, int cx, int cy, const CTiledImage& src, int sx, int sy) {
    if (ClipBlock(x, y, cx, cy, sx, sy, src.size(), dst.size()))
        CopyBlock(dst, x, y, cx, cy, src, sx, sy);
}

void Copy(CTiledImage& dst, int x, int y, int cx, int cy, const QImage& src, int sx, int sy) {
    struct Source {
        const QImage& image;
        QRgb Pixel(int px, int py) const { return image.pixel(px, py); }
    };
    if (ClipBlock(x, y, cx, cy, sx, sy, src.size(), dst.size()))
        CopyBlock(dst, x, y, cx, cy, Source{src}, sx, sy);
}

namespace {

template <class Target> void DrawOne(Target& image, const DrawCall& call) {
    switch (call.kind) {
    case DrawCall::Fill:
        FillRect(image, call.a, call.b, call.c, call.d, call.pen);
        break;
    case DrawCall::Line:
        Line(image, call.a, call.b, call.c, call.d, call.pen);
        break;
    case DrawCall::Ellipse:
        Ellipse(image, call.a, call.b, call.c, call.d, call.pen, call.brush);
        break;
    case DrawCall::Text:
        call.pFont->Draw(image, call.a, call.b, call.psz, call.d, call.pen);
        break;
    }
}

} // namespace

void Draw(QImage& image, const DrawCall& call) {
    DrawOne(image, call);
}
void Draw(CTiledImage& image, const DrawCall& call) {
    DrawOne(image, call);
}

} // namespace raster

// The drawing primitives' fast paths (tiles, skipped and clipped primitives, ellipse spans
// kept per size, glyphs stamped by runs) against plain per-pixel versions kept here, over
// random primitives at sizes that cut through tiles' seams and past every edge: the whole
// images must be the same.

#include "picture/NodeStyle.h"
#include "raster/GlyphCache.h"
#include "raster/LabelFont.h"
#include "raster/Raster.h"
#include "raster/TiledImage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The plain rules, one pixel at a time, every pixel of a primitive visited.
namespace plain {

void Plot(QImage& image, int x, int y, QRgb color) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
        image.setPixel(x, y, color);
}

void FillRect(QImage& image, int x, int y, int cx, int cy, QRgb color) {
    for (int row = y; row < y + cy; ++row)
        for (int col = x; col < x + cx; ++col)
            Plot(image, col, row, color);
}

void Line(QImage& image, int x0, int y0, int x1, int y1, QRgb color) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        Plot(image, x0, y0, color);
        const int e2 = 2 * err;
        if (e2 >= dy)
            err += dy, x0 += sx;
        if (e2 <= dx)
            err += dx, y0 += sy;
    }
}

void Ellipse(QImage& image, int l, int t, int r, int b, QRgb pen, QRgb brush) {
    const int w = r - l, h = b - t;
    if (w <= 0 || h <= 0)
        return;
    const double cx = l + w / 2.0, cy = t + h / 2.0, ax = w / 2.0, ay = h / 2.0;
    std::vector<int> left(h), right(h);
    for (int i = 0; i < h; ++i) {
        const double dy = (t + i + 0.5 - cy) / ay;
        const double half = ax * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        left[i] = std::clamp(static_cast<int>(std::ceil(cx - half - 0.5)), l, r - 1);
        right[i] = std::clamp(static_cast<int>(std::floor(cx + half - 0.5)), l, r - 1);
    }
    for (int i = 0; i < h; ++i) {
        for (int x = left[i]; x <= right[i]; ++x) {
            const bool bAbove = i > 0 && left[i - 1] <= x && x <= right[i - 1];
            const bool bBelow = i + 1 < h && left[i + 1] <= x && x <= right[i + 1];
            const bool bEdge = x == left[i] || x == right[i];
            Plot(image, x, t + i, bAbove && bBelow && !bEdge ? brush : pen);
        }
    }
}

// A glyph as the cache renders it, every dark pixel plotted.
void Text(QImage& image, int x, int y, const QString& text, const QFont& font, QRgb color) {
    const QFontMetrics metrics(font);
    for (QChar ch : text) {
        const int advance = metrics.horizontalAdvance(ch), height = metrics.height();
        QImage cell(advance + 2 * height, height, QImage::Format_RGB32);
        cell.fill(Qt::white);
        {
            QPainter painter(&cell);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(height, metrics.ascent(), QString(ch));
        }
        for (int cy = 0; cy < cell.height(); ++cy)
            for (int cx = 0; cx < cell.width(); ++cx)
                if (qGray(cell.pixel(cx, cy)) < 128)
                    Plot(image, x + cx - height, y + cy, color);
        x += advance;
    }
}

} // namespace plain

struct Size {
    int cx, cy;
};

class FastPathTest : public ::testing::TestWithParam<Size> {};

TEST_P(FastPathTest, RandomPrimitivesGiveTheSameImage) {
    const auto [cx, cy] = GetParam();
    const CGlyphCache glyphs(LabelFont());
    std::mt19937 rng(static_cast<unsigned>(cx * 1000 + cy));
    const auto coord = [&](int extent) {
        return static_cast<int>(rng() % static_cast<unsigned>(extent + 200)) - 100;
    };
    const QRgb colors[] = {0xFFC0C0C0, 0xFF0000FF, 0xFF8E8EFF, 0xFFE8E8FF, 0xFF000000};
    const auto colour = [&] { return colors[rng() % 5]; };

    QImage expected(cx, cy, QImage::Format_RGB32), image(cx, cy, QImage::Format_RGB32);
    CTiledImage tiled;
    ASSERT_TRUE(tiled.Create(cx, cy, 0xFF000000));
    expected.fill(0xFF000000);
    image.fill(0xFF000000);
    for (int n = 0; n < 400; ++n) {
        // Now and then the bitmap is packed, as it is when the window stands still, and the
        // next primitives write into packed tiles.
        if (n % 50 == 49)
            tiled.Pack();
        const QRgb c = colour(), d = colour();
        switch (rng() % 5) {
        case 0: { // fills, now and then the whole image and more
            const int x = coord(cx), y = coord(cy);
            const int w = rng() % 4 ? static_cast<int>(rng() % 150) : cx + 300;
            const int h = rng() % 4 ? static_cast<int>(rng() % 150) : cy + 300;
            const int x0 = w > cx ? -100 : x, y0 = h > cy ? -100 : y;
            plain::FillRect(expected, x0, y0, w, h, c);
            raster::FillRect(image, x0, y0, w, h, c);
            raster::FillRect(tiled, x0, y0, w, h, c);
            break;
        }
        case 1:
        case 2: { // lines, some far outside, some crossing the whole image
            const int x0 = coord(cx), y0 = coord(cy);
            const int x1 = rng() % 3 ? coord(cx) : x0 + 5000, y1 = rng() % 3 ? coord(cy) : -3000;
            plain::Line(expected, x0, y0, x1, y1, c);
            raster::Line(image, x0, y0, x1, y1, c);
            raster::Line(tiled, x0, y0, x1, y1, c);
            break;
        }
        case 3: { // ellipses of sizes that repeat, tall ones and some larger than any node's
            const int l = coord(cx), t = coord(cy);
            const bool bLarge = rng() % 8 == 0;
            const auto side = [&] {
                return bLarge      ? 257 + static_cast<int>(rng() % 300)
                       : rng() % 2 ? 40
                                   : 1 + static_cast<int>(rng() % 200);
            };
            const int w = side(), h = side();
            plain::Ellipse(expected, l, t, l + w, t + h, c, d);
            raster::Ellipse(image, l, t, l + w, t + h, c, d);
            raster::Ellipse(tiled, l, t, l + w, t + h, c, d);
            break;
        }
        default: { // labels
            const std::string text = std::to_string(rng());
            const int x = coord(cx), y = coord(cy);
            plain::Text(expected, x, y, QString::fromStdString(text), LabelFont(), c);
            glyphs.Draw(image, x, y, text.data(), static_cast<int>(text.size()), c);
            glyphs.Draw(tiled, x, y, text.data(), static_cast<int>(text.size()), c);
            break;
        }
        }
    }
    ASSERT_EQ(image, expected);
    ASSERT_EQ(tiled.copy(), expected);
    for (int y = 0; y < cy; y += 7) // single reads agree with the whole image
        for (int x = 0; x < cx; x += 5)
            ASSERT_EQ(tiled.Pixel(x, y), expected.pixel(x, y));
    // Packed, it holds no more than before, and reads and paints the same pixels.
    const std::size_t nBytes = tiled.StoredBytes();
    tiled.Pack();
    EXPECT_LE(tiled.StoredBytes(), nBytes);
    ASSERT_EQ(tiled.copy(), expected);
    QImage painted(cx, cy, QImage::Format_RGB32);
    painted.fill(0xFFFFFFFF);
    {
        QPainter painter(&painted);
        tiled.Paint(painter, QPoint(0, 0), tiled.rect());
    }
    ASSERT_EQ(painted, expected);
}

// A line far longer than the image is begun where it can first reach the image: the same
// pixels as the walk from its start, in every direction and slope, into both kinds of image,
// for lines that cross, touch a corner or pass just by.
TEST(LineTest, LongLinesSetTheSamePixelsAsTheWalkFromTheirStart) {
    std::mt19937 rng(8);
    const auto any = [&](int nFrom, int nTo) {
        return nFrom + static_cast<int>(rng() % static_cast<unsigned>(nTo - nFrom + 1));
    };
    for (int nCase = 0; nCase < 3000; ++nCase) {
        const int cx = any(1, 90), cy = any(1, 70);
        // One end near the image, the other up to 200,000 pixels away at any slope; now and
        // then both far, the line passing through.
        const int x0 = any(-120, cx + 120), y0 = any(-120, cy + 120);
        const int nFar = nCase % 3 == 0 ? 200000 : any(1, 3000);
        const double a = static_cast<double>(rng()) / rng.max() * 6.283185307;
        int x1 = x0 + static_cast<int>(nFar * std::cos(a)),
            y1 = y0 + static_cast<int>(nFar * std::sin(a));
        int xa = x0, ya = y0;
        if (nCase % 5 == 0) // the start far out on the other side
            xa = x0 - (x1 - x0), ya = y0 - (y1 - y0);
        if (nCase % 2 == 0)
            std::swap(xa, x1), std::swap(ya, y1);
        QImage expected(cx, cy, QImage::Format_RGB32), image(cx, cy, QImage::Format_RGB32);
        expected.fill(0xFFC0C0C0);
        image.fill(0xFFC0C0C0);
        CTiledImage tiled;
        ASSERT_TRUE(tiled.Create(cx, cy, 0xFFC0C0C0));
        plain::Line(expected, xa, ya, x1, y1, 0xFF0000FF);
        raster::Line(image, xa, ya, x1, y1, 0xFF0000FF);
        raster::Line(tiled, xa, ya, x1, y1, 0xFF0000FF);
        ASSERT_EQ(image, expected) << nCase << ": " << xa << "," << ya << " to " << x1 << "," << y1;
        ASSERT_EQ(tiled.copy(), expected) << nCase;
    }
}

// A tile of a handful of colours packs to a quarter of its bytes; one of more stays as it is.
TEST(TiledImageTest, PackingTakesAQuarterOfATileOfFewColours) {
    CTiledImage tiled;
    ASSERT_TRUE(tiled.Create(128, 64, 0xFFC0C0C0));
    raster::Ellipse(tiled, 2, 2, 42, 42, 0xFF0000FF, 0xFF8E8EFF); // 3 colours, the left tile
    for (int i = 0; i < 6; ++i)                                   // 7 colours, the right tile
        raster::FillRect(tiled, 64 + 8 * i, 0, 8, 8, 0xFF000000 + static_cast<QRgb>(i));
    const QImage before = tiled.copy();
    const std::size_t nBytes = tiled.StoredBytes();
    tiled.Pack();
    EXPECT_EQ(tiled.StoredTiles(), 2u);
    EXPECT_EQ(nBytes - tiled.StoredBytes(), CTiledImage::kTile * CTiledImage::kTile * 3 / 4);
    EXPECT_EQ(tiled.copy(), before);
    // Written again, a packed tile takes the write as an unpacked one does.
    raster::Line(tiled, 0, 60, 127, 0, 0xFF000000);
    QImage expected = before;
    raster::Line(expected, 0, 60, 127, 0, 0xFF000000);
    EXPECT_EQ(tiled.copy(), expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FastPathTest,
                         ::testing::Values(Size{1, 1}, Size{63, 65}, Size{64, 64}, Size{65, 129},
                                           Size{200, 1}, Size{1, 200}, Size{502, 240},
                                           Size{1004, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.cx) + "x" +
                                    std::to_string(info.param.cy);
                         });

// Labels at every offset across the seams of tiles and the edges of the image: each glyph
// that fits in one tile, or in the image, is stamped at once, and the others row by row.
TEST(FastPathLabels, EveryOffsetAcrossSeamsAndEdges) {
    const CGlyphCache glyphs(LabelFont());
    const int cx = 2 * CTiledImage::kTile + 3, cy = CTiledImage::kTile + 5;
    QImage expected(cx, cy, QImage::Format_RGB32), image(cx, cy, QImage::Format_RGB32);
    CTiledImage tiled;
    ASSERT_TRUE(tiled.Create(cx, cy, 0xFFC0C0C0));
    expected.fill(0xFFC0C0C0);
    image.fill(0xFFC0C0C0);
    const std::string text = "4071";
    const int n = static_cast<int>(text.size()), w = glyphs.Width(text.data(), n);
    QRgb color = 0xFF000000;
    for (int y = -glyphs.Height(); y <= cy; y += 3)
        for (int x = -w - 2; x <= cx + 1; ++x) {
            color = 0xFF000000 | ((color * 7 + 1) & 0xF0F0F0); // up to 64 colours
            plain::Text(expected, x, y, QString::fromStdString(text), LabelFont(), color);
            glyphs.Draw(image, x, y, text.data(), n, color);
            glyphs.Draw(tiled, x, y, text.data(), n, color);
            // At once, before the next label can cover a pixel written out of place.
            ASSERT_EQ(image, expected) << x << ", " << y;
            ASSERT_EQ(tiled.copy(), expected) << x << ", " << y;
        }
}

// A node's circle, its box 40 pixels square (twice that at scale 2), in every mark's colours
// at every offset across a tile's seams and past every edge of the image: a tiled bitmap
// copies it from the stamp made once for its size, and must set exactly the pixels the
// ellipse's rule sets, no more. Each offset is checked at once, before the next circle can
// cover a pixel written out of place.
TEST(NodeCircles, EveryMarkAndClipAtEveryEdgeAndSeam) {
    const auto rgb = [](COLORREF c) {
        return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    };
    const QRgb back = rgb(nodestyle::kCanvas), pen = rgb(nodestyle::kPen);
    const QRgb fills[] = {rgb(nodestyle::Fill(MARK_NONE, nodestyle::kCanvas)),
                          rgb(nodestyle::kHighlightFill), rgb(nodestyle::kTrailFill),
                          rgb(nodestyle::kPathFill)};
    constexpr int kTile = CTiledImage::kTile;
    const int cx = kTile + 17, cy = kTile + 9; // a seam across and down the image
    for (const int nSide : {40, 80}) {
        QImage expected(cx, cy, QImage::Format_RGB32);
        CTiledImage tiled;
        ASSERT_TRUE(tiled.Create(cx, cy, back));
        expected.fill(back);
        int n = 0;
        for (int t = -nSide - 1; t <= cy + 1; ++t)
            for (int l = -nSide - 1; l <= cx + 1; ++l) {
                const QRgb fill = fills[n++ % 4];
                raster::Ellipse(tiled, l, t, l + nSide, t + nSide, pen, fill);
                plain::Ellipse(expected, l, t, l + nSide, t + nSide, pen, fill);
                ASSERT_EQ(tiled.copy(), expected) << nSide << " at " << l << ", " << t;
            }
    }
}

// A tile painted to the screen shows the same pixels as the full image.
TEST(TiledImage, PaintsWhatItHolds) {
    CTiledImage tiled;
    ASSERT_TRUE(tiled.Create(300, 200, 0xFFC0C0C0));
    raster::Ellipse(tiled, 50, 40, 190, 170, 0xFF0000FF, 0xFF8E8EFF);
    raster::Line(tiled, 0, 199, 299, 0, 0xFF000000);
    QImage painted(120, 90, QImage::Format_RGB32);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        tiled.Paint(painter, QPoint(10, 5), QRect(60, 50, 100, 80));
    }
    EXPECT_EQ(painted.copy(10, 5, 100, 80), tiled.ToImage(QRect(60, 50, 100, 80)));
    EXPECT_EQ(painted.pixel(5, 2), 0xFFFFFFFFu) << "nothing painted outside the block";

    // Rows of whole tiles in colours of their own beside drawn ones, painted in blocks that
    // start and end anywhere.
    CTiledImage rows;
    ASSERT_TRUE(rows.Create(700, 300, 0xFFC0C0C0));
    std::mt19937 rng(11);
    const QRgb colors[] = {0xFFC0C0C0, 0xFF0000FF, 0xFFE8E8FF};
    constexpr int kTile = CTiledImage::kTile;
    for (int i = 0; i < 30; ++i)
        raster::FillRect(rows, static_cast<int>(rng() % 11) * kTile,
                         static_cast<int>(rng() % 5) * kTile, kTile * (1 + rng() % 3), kTile,
                         colors[rng() % 3]);
    raster::Line(rows, 0, 299, 699, 0, 0xFF000000);
    for (int i = 0; i < 20; ++i) {
        const QRect from(static_cast<int>(rng() % 650), static_cast<int>(rng() % 250),
                         1 + static_cast<int>(rng() % 400), 1 + static_cast<int>(rng() % 200));
        QImage shown(from.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            rows.Paint(painter, QPoint(0, 0), from);
        }
        const QRect inside = from & rows.rect();
        ASSERT_EQ(shown.copy(inside.translated(-from.topLeft())), rows.ToImage(inside));
    }
    // Only drawn tiles hold pixels; a whole fill gives them all up again.
    EXPECT_LT(tiled.StoredTiles(), 24u);
    raster::FillRect(tiled, 0, 0, 300, 200, 0xFFC0C0C0);
    EXPECT_EQ(tiled.StoredTiles(), 0u);
}

// A tile of a few colours holds a byte a pixel; one that gets more than 256 keeps colours from
// then on, and every pixel reads, copies and paints as a full image's would, before and after.
TEST(TiledImage, ManyColoursInOneTile) {
    constexpr int kTile = CTiledImage::kTile;
    const CGlyphCache glyphs(LabelFont());
    CTiledImage tiled;
    QImage expected(3 * kTile, kTile, QImage::Format_RGB32);
    ASSERT_TRUE(tiled.Create(expected.width(), expected.height(), 0xFFC0C0C0));
    expected.fill(0xFFC0C0C0);
    raster::Ellipse(tiled, 10, 10, 50, 50, 0xFF0000FF, 0xFF8E8EFF);
    plain::Ellipse(expected, 10, 10, 50, 50, 0xFF0000FF, 0xFF8E8EFF);
    constexpr std::size_t kIndices = std::size_t{kTile} * kTile, kColours = kIndices * 4;
    const auto holds = [&](std::size_t nBlockBytes) { // with a palette of at most 256
        const std::size_t n = tiled.StoredBytes();
        return n >= nBlockBytes && n <= nBlockBytes + 256 * sizeof(QRgb);
    };
    EXPECT_TRUE(holds(kIndices)) << tiled.StoredBytes();
    std::mt19937 rng(5);
    const auto paint = [&] {
        QImage shown(expected.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            tiled.Paint(painter, QPoint(0, 0), tiled.rect());
        }
        return shown;
    };
    for (int nColours : {250, 10, 300}) { // the 257th colour comes part way
        for (int i = 0; i < nColours; ++i) {
            const QRgb c = 0xFF000000u | (rng() & 0xFFFFFFu);
            // A short label in the second tile brings each colour, so that the 257th comes
            // part way through a text.
            const auto label = [&](const std::string& text, int lx, int ly) {
                plain::Text(expected, lx, ly, QString::fromStdString(text), LabelFont(), c);
                glyphs.Draw(tiled, lx, ly, text.data(), static_cast<int>(text.size()), c);
            };
            label(std::to_string(rng() % 1000), kTile + 2 + static_cast<int>(rng() % 30),
                  static_cast<int>(rng() % 50));
            const int x = kTile + static_cast<int>(rng() % (kTile - 3));
            const int y = static_cast<int>(rng() % kTile);
            tiled.Plot(x, y, c);
            expected.setPixel(x, y, c);
            const int w = 1 + static_cast<int>(rng() % 3);
            raster::FillRect(tiled, x, 0, w, 2, c);
            plain::FillRect(expected, x, 0, w, 2, c);
            if (i % 20 == 0) // and now and then a long one across both tiles
                label(std::to_string(rng()), 10 + static_cast<int>(rng() % 30),
                      static_cast<int>(rng() % 50));
        }
        // A circle across the seams with two colours of its own, which may be the ones that
        // turn the tile to colours, and a line through both of them.
        const QRgb pen = 0xFF000000u | (rng() & 0xFFFFFFu),
                   brush = 0xFF000000u | (rng() & 0xFFFFFFu);
        const int l = kTile - 25 + static_cast<int>(rng() % 10), t = static_cast<int>(rng() % 20);
        raster::Ellipse(tiled, l, t, l + 40, t + 40, pen, brush);
        plain::Ellipse(expected, l, t, l + 40, t + 40, pen, brush);
        raster::Line(tiled, 0, t, 2 * kTile - 1, kTile - t, brush);
        plain::Line(expected, 0, t, 2 * kTile - 1, kTile - t, brush);
        ASSERT_EQ(tiled.copy(), expected) << nColours;
        ASSERT_EQ(paint(), expected) << nColours;
        for (int y = 0; y < kTile; ++y)
            for (int x = kTile; x < 2 * kTile; ++x)
                ASSERT_EQ(tiled.Pixel(x, y), expected.pixel(x, y));
    }
    EXPECT_TRUE(holds(kIndices + kColours)) << "one tile of indices, one of colours";
    // A whole fill gives back both kinds, and new drawing starts again from a byte a pixel.
    raster::FillRect(tiled, 0, 0, tiled.width(), tiled.height(), 0xFF000000);
    EXPECT_EQ(tiled.StoredBytes(), 0u);
    tiled.Plot(kTile + 1, 1, 0xFFFFFFFF);
    EXPECT_EQ(tiled.Pixel(kTile + 1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(tiled.Pixel(kTile + 2, 1), 0xFF000000u);
    EXPECT_TRUE(holds(kIndices)) << tiled.StoredBytes();
}

// A circle whose two colours are the 256th and the 257th of a tile it crosses into: the tile
// turns to colours between them, and the circle goes on in both tiles as a full image's.
TEST(TiledImage, CircleThatTurnsATileToColours) {
    constexpr int kTile = CTiledImage::kTile;
    CTiledImage tiled;
    QImage expected(2 * kTile, kTile, QImage::Format_RGB32);
    ASSERT_TRUE(tiled.Create(expected.width(), expected.height(), 0xFFC0C0C0));
    expected.fill(0xFFC0C0C0);
    for (int i = 0; i < 254; ++i) { // with the tile's own, 255 colours
        const QRgb c = 0xFF000000u | static_cast<QRgb>(i + 1);
        tiled.Plot(kTile + i % kTile, 60 + i / kTile, c);
        expected.setPixel(kTile + i % kTile, 60 + i / kTile, c);
    }
    for (int l : {kTile - 30, kTile - 20}) {
        raster::Ellipse(tiled, l, 5, l + 40, 45, 0xFF0000FF, 0xFF8E8EFF + static_cast<QRgb>(l));
        plain::Ellipse(expected, l, 5, l + 40, 45, 0xFF0000FF, 0xFF8E8EFF + static_cast<QRgb>(l));
        ASSERT_EQ(tiled.copy(), expected) << l;
    }
}

} // namespace

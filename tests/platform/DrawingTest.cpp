#include "support/Probe.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using probe::Canvas;

namespace {

constexpr COLORREF kGrey = 0xC0C0C0;
constexpr COLORREF kBlue = 0xFF0000;

std::set<std::pair<int, int>> PixelsOf(const Canvas& c, COLORREF color) {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < c.Image().height(); ++y)
        for (int x = 0; x < c.Image().width(); ++x)
            if (c.At(x, y) == color)
                out.emplace(x, y);
    return out;
}

struct LineCase {
    int x0, y0, x1, y1;
    friend void PrintTo(const LineCase& c, std::ostream* os) {
        *os << "(" << c.x0 << "," << c.y0 << ")-(" << c.x1 << "," << c.y1 << ")";
    }
};

class LineTest : public ::testing::TestWithParam<LineCase> {};

// A line starts on its first point and stops one pixel short of its end, whichever way it
// runs; it has one pixel per step of its longer axis, each next to the one before.
TEST_P(LineTest, LeavesOutItsEndPoint) {
    const LineCase& c = GetParam();
    Canvas canvas(300, 120, kGrey);
    CPen pen(PS_SOLID, 1, kBlue);
    canvas.dc.SelectObject(&pen);
    canvas.dc.MoveTo(c.x0, c.y0);
    canvas.dc.LineTo(c.x1, c.y1);
    const auto pixels = PixelsOf(canvas, kBlue);
    EXPECT_TRUE(pixels.count({c.x0, c.y0}));
    EXPECT_FALSE(pixels.count({c.x1, c.y1}));
    const int steps = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
    EXPECT_EQ(static_cast<int>(pixels.size()), steps);
    for (auto [x, y] : pixels) {
        EXPECT_LE(std::min(c.x0, c.x1), x);
        EXPECT_LE(x, std::max(c.x0, c.x1));
        EXPECT_LE(std::min(c.y0, c.y1), y);
        EXPECT_LE(y, std::max(c.y0, c.y1));
    }
    canvas.dc.SelectObject(static_cast<CPen*>(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Lines, LineTest,
                         ::testing::Values(LineCase{85, 64, 63, 86}, LineCase{114, 64, 136, 86},
                                           LineCase{63, 86, 85, 64}, LineCase{136, 86, 114, 64},
                                           LineCase{10, 10, 60, 10}, LineCase{60, 10, 10, 10},
                                           LineCase{10, 10, 10, 60}, LineCase{10, 60, 10, 10},
                                           LineCase{114, 64, 236, 86}, LineCase{7, 3, 12, 40}));

// A line of no length draws nothing; one that leaves the bitmap is clipped to it.
TEST(Drawing, LinesAreClippedAndEmptyLinesDrawNothing) {
    Canvas canvas(50, 50, kGrey);
    CPen pen(PS_SOLID, 1, kBlue);
    CPen* pOld = canvas.dc.SelectObject(&pen);
    canvas.dc.MoveTo(5, 5);
    canvas.dc.LineTo(5, 5);
    EXPECT_TRUE(PixelsOf(canvas, kBlue).empty());
    canvas.dc.MoveTo(-20, -20);
    canvas.dc.LineTo(80, 80);
    EXPECT_EQ(PixelsOf(canvas, kBlue).size(), 50u);
    canvas.dc.SelectObject(pOld);
}

TEST(Drawing, DiagonalLinesRunOnTheDiagonal) {
    Canvas canvas(200, 120, kGrey);
    CPen pen(PS_SOLID, 1, kBlue);
    canvas.dc.SelectObject(&pen);
    canvas.dc.MoveTo(85, 64);
    canvas.dc.LineTo(63, 86);
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(canvas.At(85 - i, 64 + i), kBlue) << i;
}

// The worked circle: outline in the pen and inside in the brush, exactly within the
// rectangle less its right and bottom edges, touching all four sides.
TEST(Drawing, EllipseFillsExactlyItsRectangle) {
    Canvas canvas(200, 120, kGrey);
    CPen pen(PS_SOLID, 1, kBlue);
    CBrush brush(0xFF8E8E);
    CPen* pOldPen = canvas.dc.SelectObject(&pen);
    CBrush* pOldBrush = canvas.dc.SelectObject(&brush);
    Ellipse(canvas.dc.m_hDC, 80, 30, 120, 70);
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            const COLORREF c = canvas.At(x, y);
            if (c == kGrey)
                continue;
            ASSERT_TRUE(c == kBlue || c == 0xFF8E8E) << x << "," << y;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
            if (c == 0xFF8E8E) { // the fill never touches the background
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    EXPECT_NE(canvas.At(x + dx, y + dy), kGrey) << x << "," << y;
            }
        }
    EXPECT_EQ(minX, 80);
    EXPECT_EQ(maxX, 119);
    EXPECT_EQ(minY, 30);
    EXPECT_EQ(maxY, 69);
    EXPECT_EQ(canvas.At(100, 50), 0xFF8E8E);
    EXPECT_EQ(canvas.At(80, 50), kBlue);
    EXPECT_EQ(canvas.At(119, 49), kBlue);
    EXPECT_EQ(canvas.At(99, 30), kBlue);
    EXPECT_EQ(canvas.At(100, 69), kBlue);
    EXPECT_EQ(canvas.At(80, 30), kGrey); // corners stay outside
    // Symmetric about the centre lines.
    for (int y = 30; y < 70; ++y)
        for (int x = 80; x < 120; ++x) {
            ASSERT_EQ(canvas.At(x, y), canvas.At(199 - x, y));
            ASSERT_EQ(canvas.At(x, y), canvas.At(x, 99 - y));
        }
    canvas.dc.SelectObject(pOldPen);
    canvas.dc.SelectObject(pOldBrush);
}

TEST(Drawing, FillSolidRectFillsExactlyItsRectangle) {
    Canvas canvas(50, 40, kGrey);
    canvas.dc.FillSolidRect(10, 5, 20, 7, 0x00FF00);
    EXPECT_EQ(PixelsOf(canvas, 0x00FF00).size(), 140u);
    EXPECT_EQ(canvas.At(10, 5), 0x00FF00u);
    EXPECT_EQ(canvas.At(29, 11), 0x00FF00u);
    EXPECT_EQ(canvas.At(30, 11), kGrey);
    EXPECT_EQ(canvas.At(29, 12), kGrey);
    canvas.dc.FillSolidRect(-5, -5, 100, 100, 0x123456); // clipped, not outside
    EXPECT_EQ(PixelsOf(canvas, 0x123456).size(), 2000u);
}

// In transparent mode a label is pure black on whatever was there, inside the box that the
// measuring call gives.
TEST(Drawing, TextIsBlackInsideItsMeasuredBox) {
    Canvas canvas(200, 60, kGrey);
    canvas.dc.SetBkMode(TRANSPARENT);
    CDC::SelectGdiObject(canvas.dc.m_hDC, GetStockObject(SYSTEM_FIXED_FONT));
    SIZE one, ten;
    GetTextExtentPoint32A(canvas.dc.m_hDC, "4", 1, &one);
    GetTextExtentPoint32A(canvas.dc.m_hDC, "4294967295", 10, &ten);
    EXPECT_GT(one.cx, 3);
    EXPECT_EQ(ten.cx, 10 * one.cx) << "the label font has even advances";
    EXPECT_EQ(ten.cy, one.cy);
    canvas.dc.TextOut(20, 10, "4294967295", 10);
    int minX = 999, maxX = -1, minY = 999, maxY = -1, black = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
            const COLORREF c = canvas.At(x, y);
            ASSERT_TRUE(c == kGrey || c == 0) << x << "," << y;
            if (c == 0) {
                ++black;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
    EXPECT_GT(black, 50);
    EXPECT_GE(minX, 20);
    EXPECT_LT(maxX, 20 + ten.cx);
    EXPECT_GE(minY, 10);
    EXPECT_LT(maxY, 10 + ten.cy);
}

TEST(Drawing, BitBltCopiesExactlyAndOnlyFromInsideTheSource) {
    Canvas src(40, 30, 0x0000FF);
    src.dc.FillSolidRect(10, 10, 5, 5, 0x00FF00);
    Canvas dst(60, 50, kGrey);
    BitBlt(dst.dc.m_hDC, 2, 3, 20, 20, src.dc.m_hDC, 5, 5, SRCCOPY);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inBlock = x >= 2 && x < 22 && y >= 3 && y < 23;
            const COLORREF expected = inBlock ? src.At(x - 2 + 5, y - 3 + 5) : kGrey;
            ASSERT_EQ(dst.At(x, y), expected) << x << "," << y;
        }
    // A block reaching beyond the source's right and bottom edges copies only what exists.
    Canvas dst2(60, 50, kGrey);
    BitBlt(dst2.dc.m_hDC, 0, 0, 60, 50, src.dc.m_hDC, 30, 25, SRCCOPY);
    EXPECT_EQ(PixelsOf(dst2, 0x0000FF).size(), 10u * 5u);
    EXPECT_EQ(dst2.At(9, 4), 0x0000FFu);
    EXPECT_EQ(dst2.At(10, 4), kGrey);
}

// A bitmap too large to make leaves the context without one: drawing on it does nothing.
TEST(Drawing, FailedBitmapLeavesAContextThatDrawsNothing) {
    CDC dc;
    dc.Attach(CreateCompatibleDC(nullptr));
    const int live = probe::LiveGdiObjects();
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.Attach(CreateCompatibleBitmap(dc.m_hDC, 100000, 100000)));
    EXPECT_EQ(dc.SelectObject(&bitmap), nullptr);
    dc.FillSolidRect(0, 0, 100000, 100000, 0);
    CPen pen(PS_SOLID, 1, kBlue);
    dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    dc.LineTo(500, 500);
    Ellipse(dc.m_hDC, 0, 0, 100, 100);
    dc.TextOut(0, 0, "1", 1);
    EXPECT_EQ(probe::Target(dc.m_hDC), nullptr);
    dc.SelectObject(static_cast<CPen*>(nullptr));
    pen.DeleteObject();
    EXPECT_EQ(probe::LiveGdiObjects(), live);
}

// Deleting a bitmap that is still selected leaves the context with no bitmap rather than a
// dangling one; the context is then harmless to draw on.
TEST(Drawing, DeletedSelectedBitmapIsDeselected) {
    Canvas canvas(20, 20, kGrey);
    canvas.bitmap.DeleteObject();
    EXPECT_EQ(probe::Target(canvas.dc.m_hDC), nullptr);
    canvas.dc.FillSolidRect(0, 0, 20, 20, 0);
}

TEST(Drawing, SelectReturnsTheObjectSelectedBefore) {
    Canvas canvas(10, 10, kGrey);
    CPen first(PS_SOLID, 1, 1), second(PS_SOLID, 1, 2);
    CPen* pDefault = canvas.dc.SelectObject(&first);
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(canvas.dc.SelectObject(&second), &first);
    Canvas other(10, 10, kGrey);
    EXPECT_EQ(other.dc.SelectObject(&second), nullptr) << "one context at a time";
    EXPECT_EQ(canvas.dc.SelectObject(pDefault), &second);
    EXPECT_NE(other.dc.SelectObject(&second), nullptr);
    other.dc.SelectObject(pDefault);
}

} // namespace

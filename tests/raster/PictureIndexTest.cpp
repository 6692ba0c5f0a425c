// The index of a recorded picture against a search of every call: a query lists, in drawing
// order and once each, every call that meets its area, and each cell's last call is the latest
// of those listed for it, at every level.

#include "raster/PictureIndex.h"
#include "raster/DrawCall.h"
#include "raster/DrawnPicture.h"
#include "raster/GlyphCache.h"
#include "raster/LabelFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using raster::DrawCall;

// Whether the call sets a pixel in the area: for a line, a point of it within half a pixel.
bool Meets(const CDrawnPicture& picture, std::size_t i, const QRect& area) {
    // Kinds other than a line are judged by their bounds alone, so an ellipse whose box touches
    // the area must be listed even if none of its pixels fall inside.
    const DrawCall call = picture.Call(i);
    if (call.kind != DrawCall::Line)
        return !picture.Bounds(i).isEmpty() && picture.Bounds(i).intersects(area);
    if (call.a == call.c && call.b == call.d)
        return false; // a line stops short of its end point, so this one sets nothing
    // Enough samples to put neighbours less than half a pixel apart: from (0,0) to (10,4) n is 21,
    // and x moves by 10/21 per sample.
    const int n = 2 * std::max(std::abs(call.c - call.a), std::abs(call.d - call.b)) + 1;
    for (int k = 0; k < n; ++k) {
        const double t = static_cast<double>(k) / n;
        const QPoint p(static_cast<int>(call.a + t * (call.c - call.a) + 0.5),
                       static_cast<int>(call.b + t * (call.d - call.b) + 0.5));
        if (area.contains(p))
            return true;
    }
    return false;
}

TEST(PictureIndexTest, QueriesListEveryCallThatMeetsTheArea) {
    const CGlyphCache font(LabelFont());
    // The fixed seed draws the same pictures again on the next run, so a failing round can be
    // repeated.
    std::mt19937 rng(5);
    // Shifts an eighth of the range below zero, so calls and queries fall on both sides of the
    // origin: coord(200) gives -25 to 174.
    const auto coord = [&](int n) { return static_cast<int>(rng() % n) - n / 8; };
    std::vector<std::string> texts;
    for (int round = 0; round < 30; ++round) {
        CDrawnPicture picture;
        picture.Restart(0xFFC0C0C0);
        const int nSpan = 200 + static_cast<int>(rng() % 5000);
        // Zero is possible, which puts the empty picture through the same checks.
        const int nCalls = static_cast<int>(rng() % 400);
        texts.clear();
        // Each text call keeps a pointer into its string. Without room for nCalls strings up
        // front, a later push_back could move them, and the characters of short strings move with
        // them.
        texts.reserve(nCalls);
        for (int i = 0; i < nCalls; ++i) {
            DrawCall call{};
            call.kind = static_cast<DrawCall::Kind>(rng() % 4);
            call.a = coord(nSpan);
            call.b = coord(nSpan / 3 + 1);
            call.pen = 0xFF0000FF;
            switch (call.kind) {
            case DrawCall::Fill:
                // For a fill c and d are a width and a height, and either may be 0; for a line or
                // an ellipse they are positions, hence the offsets from a and b below.
                call.c = static_cast<int>(rng() % 60);
                call.d = static_cast<int>(rng() % 60);
                break;
            case DrawCall::Line:
                // Up to 1000 pixels either way, so one line can cross much of the picture in any
                // direction.
                call.c = call.a + static_cast<int>(rng() % 2000) - 1000;
                call.d = call.b + static_cast<int>(rng() % 300) - 150;
                break;
            case DrawCall::Ellipse:
                call.c = call.a + static_cast<int>(rng() % 50);
                call.d = call.b + static_cast<int>(rng() % 50);
                break;
            case DrawCall::Text:
                texts.push_back(std::to_string(rng()));
                call.psz = texts.back().c_str();
                call.d = static_cast<int>(texts.back().size());
                call.pFont = &font;
                break;
            }
            picture.Append(call);
        }
        const CPictureIndex& index = picture.Index();
        EXPECT_EQ(index.Extent(), picture.Extent());
        for (int q = 0; q < 40; ++q) {
            const QRect area(coord(nSpan), coord(nSpan / 3 + 1), 1 + static_cast<int>(rng() % 400),
                             1 + static_cast<int>(rng() % 200));
            // The two assertions on this list come first because binary_search needs it sorted,
            // and adjacent_find finds a repeat only when equal values are neighbours.
            const std::vector<std::uint32_t> listed = index.CallsIn(area);
            ASSERT_TRUE(std::is_sorted(listed.begin(), listed.end()));
            ASSERT_TRUE(std::adjacent_find(listed.begin(), listed.end()) == listed.end());
            // Checked one way only: a missed call fails, while a listed call that does not meet
            // the area is allowed.
            for (std::size_t i = 0; i < picture.Count(); ++i) {
                if (Meets(picture, i, area)) {
                    ASSERT_TRUE(std::binary_search(listed.begin(), listed.end(), i))
                        << "round " << round << ": call " << i << " missing, kind "
                        << picture.Call(i).kind << " " << picture.Call(i).a << ","
                        << picture.Call(i).b << " " << picture.Call(i).c << "," << picture.Call(i).d
                        << " in " << area.x() << "," << area.y() << " " << area.width() << "x"
                        << area.height() << " extent " << index.Extent().x() << ","
                        << index.Extent().y();
                }
            }
        }
        // Each cell's last call, at every level, is the latest call listed for the cell.
        for (int nLevel = 0; nLevel < index.Levels(); ++nLevel) {
            const QRect cells = index.CellsIn(nLevel, index.Extent());
            // QRect's bottom() and right() are the last row and column inside it, so both loops
            // include them.
            for (int row = cells.top(); row <= cells.bottom(); ++row)
                for (int column = cells.left(); column <= cells.right(); ++column) {
                    // A cell at the border may reach past the extent, so the query is cut to the
                    // part inside.
                    const std::vector<std::uint32_t> listed =
                        index.CallsIn(index.CellRect(nLevel, column, row) & index.Extent());
                    const std::uint32_t top = index.Top(nLevel, column, row);
                    // Top holds the call's number plus one, leaving 0 for a cell without calls: a
                    // list of 3 and 7 expects 8.
                    ASSERT_EQ(top, listed.empty() ? 0 : listed.back() + 1)
                        << "level " << nLevel << " cell " << column << "," << row;
                }
        }
    }
}

// A picture drawn again is indexed again in full.
TEST(PictureIndexTest, RebuiltAfterEachChange) {
    CDrawnPicture picture;
    picture.Restart(0xFFC0C0C0);
    picture.Append(DrawCall{DrawCall::Fill, 10, 10, 5, 5, 0xFF000000, 0});
    // Asking for the index between the two appends matters: an index kept from here would still
    // give the small extent below.
    EXPECT_EQ(picture.Index().Extent(), QRect(10, 10, 5, 5));
    picture.Append(DrawCall{DrawCall::Fill, 100, 50, 5, 5, 0xFF000000, 0});
    // The union of both fills: 100 + 5 - 10 is 95 wide and 50 + 5 - 10 is 45 high.
    EXPECT_EQ(picture.Index().Extent(), QRect(10, 10, 95, 45));
    const std::vector<std::uint32_t> listed = picture.Index().CallsIn(QRect(100, 50, 1, 1));
    EXPECT_TRUE(std::find(listed.begin(), listed.end(), 1u) != listed.end());
    // Texts drawn after the picture was measured are measured too, and after a restart.
    const CGlyphCache font(LabelFont());
    // Starts from the extent already measured and grows by each text's ink, the second of which
    // lies left of the origin.
    QRect expected = picture.Extent();
    for (const QPoint at : {QPoint(300, 80), QPoint(-40, 200)}) {
        picture.Append(DrawCall{DrawCall::Text, at.x(), at.y(), 0, 2, 0xFF000000, 0, "47", &font});
        // InkRect is relative to the text's own position, so it is moved there before being
        // joined.
        expected |= font.InkRect("47", 2).translated(at);
        EXPECT_EQ(picture.Index().Extent(), expected);
        EXPECT_EQ(picture.Bounds(picture.Count() - 1), font.InkRect("47", 2).translated(at));
    }
    // Nothing of the earlier calls may survive a restart, neither in the extent nor in the lists.
    picture.Restart(0xFFFFFFFF);
    EXPECT_TRUE(picture.Index().Extent().isEmpty());
    EXPECT_TRUE(picture.Index().CallsIn(QRect(0, 0, 200, 200)).empty());
    // Here the extent is read from the picture without asking for its index first, so measuring
    // must not depend on that.
    picture.Append(DrawCall{DrawCall::Text, 5, 6, 0, 1, 0xFF000000, 0, "8", &font});
    EXPECT_EQ(picture.Extent(), font.InkRect("8", 1).translated(5, 6));
}

} // namespace

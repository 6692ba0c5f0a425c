/*
 * Checks where the dialog puts its controls, and how large its canvas is, once the client area
 * differs from the template's 502 by 240. Most tests resize the Qt host window, then compare the
 * controls' rectangles with the template's, moved by the change in width and height. A refused
 * size must leave the rectangles, m_rcClient and the canvas as they were.
 */
#include "dialog/DialogFixture.h"

namespace {

class ResizeTest : public DialogTest {
protected:
    struct Layout {
        // Now and Moved fill these by position, so a new order here must be made in both.
        RECT group, hscroll, vscroll, key, add, exit;
        friend bool operator==(const Layout&, const Layout&) = default;
    };
    RECT RectOf(int nID) const { return probe::ClientRectOf(*dlg, nID); }
    Layout Now() const {
        return {RectOf(IDC_VIEW), RectOf(IDC_HSCROLL), RectOf(IDC_VSCROLL),
                RectOf(IDC_KEY),  RectOf(IDC_ADD),     RectOf(IDCANCEL)};
    }
    // The template's layout moved by (dx, dy).
    static Layout Moved(LONG dx, LONG dy) {
        // The view keeps its top left corner and stretches; each bar moves whole on one axis and
        // stretches on the other. At (30, 20) the horizontal bar stays 17 high and widens from 366
        // to 396.
        return {{114, 6, 474 + dx, 214 + dy},
                {114, 221 + dy, 480 + dx, 238 + dy},
                {480 + dx, 13, 495 + dx, 221 + dy},
                {6, 6, 90, 29},
                {6, 39, 90, 65},
                {6, 208, 90, 234}};
    }
    void Resize(int cx, int cy) { Host()->resize(cx, cy); }
    QSize CanvasSize() const { return Canvas().size(); }
};

TEST_F(ResizeTest, GrowingStretchesTheViewAndMovesTheBars) {
    Resize(532, 260);
    EXPECT_EQ(Now(), Moved(30, 20));
    EXPECT_EQ(dlg->m_rcClient, (RECT{0, 0, 532, 260}));
    // The canvas is twice the client width and three times its height: 2 * 532 and 3 * 260.
    EXPECT_EQ(CanvasSize(), QSize(1064, 780));
}

struct Limit {
    int cx, cy;
    bool accepted;
    friend void PrintTo(const Limit& c, std::ostream* os) { *os << c.cx << "x" << c.cy; }
};

class ResizeLimitTest : public ResizeTest, public ::testing::WithParamInterface<Limit> {};

// The horizontal bar's top at 59 or its width at 119 is refused; 60 and 120 are accepted.
// Its top is 221 + dy and its width 366 + dx.
TEST_P(ResizeLimitTest, KeepsTheMinimums) {
    const Limit& c = GetParam();
    Resize(c.cx, c.cy);
    if (c.accepted) {
        EXPECT_EQ(Now(), Moved(c.cx - 502, c.cy - 240));
        EXPECT_EQ(dlg->m_rcClient, (RECT{0, 0, c.cx, c.cy}));
    } else {
        EXPECT_EQ(Now(), Moved(0, 0));
        EXPECT_EQ(dlg->m_rcClient, (RECT{0, 0, 502, 240}));
        EXPECT_EQ(CanvasSize(), QSize(1004, 720));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeLimitTest,
                         ::testing::Values(Limit{502, 240 - 162, false},
                                           Limit{502, 240 - 161, true},
                                           Limit{502 - 247, 240, false},
                                           Limit{502 - 246, 240, true},
                                           Limit{502 - 247, 400, false}, Limit{200, 50, false}));

TEST_F(ResizeTest, RefusedSizeLeavesNoTrace) {
    // The height alone would fit, but a bar 119 wide refuses the whole size. Were 255 by 300 kept
    // as the base, the next change would be (345, 0), not (98, 60).
    Resize(255, 300);
    EXPECT_EQ(Now(), Moved(0, 0));
    Resize(600, 300);
    EXPECT_EQ(Now(), Moved(98, 60));
}

TEST_F(ResizeTest, MinimiseAndRestoreKeepTheLayout) {
    Add({1, 2});
    dlg->nRootDraws = 0;
    Host()->showMinimized();
    EXPECT_EQ(Now(), Moved(0, 0));
    EXPECT_EQ(dlg->nRootDraws, 0) << "the minimised size is refused";
    Host()->showNormal();
    EXPECT_EQ(Now(), Moved(0, 0));
    EXPECT_EQ(dlg->nRootDraws, 1) << "the restore rebuilds and redraws";
    EXPECT_EQ(CanvasSize(), QSize(1004, 720));
}

TEST_F(ResizeTest, MaximiseAndRestore) {
    Host()->showMaximized();
    QApplication::processEvents();
    const QSize max = Host()->size();
    // A maximised size equal to the template's would let the next check pass without any move.
    ASSERT_NE(max, QSize(502, 240));
    EXPECT_EQ(Now(), Moved(max.width() - 502, max.height() - 240));
    Host()->showNormal();
    Host()->resize(502, 240);
    EXPECT_EQ(Now(), Moved(0, 0));
}

TEST_F(ResizeTest, OffsetsStayAcrossResizes) {
    dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, 600);
    dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, 500);
    // The canvas shrinks to 600 by 600 and the view to 150 by 148, so the limits fall to 450 and
    // 452. Both offsets now lie above them and must not be cut down.
    Resize(300, 200);
    Resize(800, 500);
    EXPECT_EQ(dlg->m_nHPos, 600);
    EXPECT_EQ(dlg->m_nVPos, 500);
}

TEST_F(ResizeTest, SizeBeforeTheControlsAreBoundDoesNothing) {
    CTestDlg early;
    early.WindowProc(WM_SIZE, SIZE_RESTORED, static_cast<LPARAM>(MAKEWPARAM(300, 200)));
    EXPECT_EQ(early.m_rcClient, (RECT{0, 0, 0, 0}));
}

} // namespace

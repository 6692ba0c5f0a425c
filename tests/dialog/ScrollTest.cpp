#include "dialog/DialogFixture.h"
#include "platform/qt/HostDialog.h"

#include <QScreen>

namespace {

// The canvas is 1004 by 720 and the view 352 by 188: offsets run to 652 and 532.
struct ScrollCase {
    UINT message, code, pos;
    int start, expected;
    // Whether the message sets the bar and invalidates the view, which is not the same as moving:
    // a page left at 0 acts though the offset stays 0.
    bool acted;
    friend void PrintTo(const ScrollCase& c, std::ostream* os) {
        *os << (c.message == WM_HSCROLL ? "H" : "V") << c.code << " at " << c.start;
    }
};

class ScrollTest : public DialogTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTest, MovesTheOffset) {
    const ScrollCase& c = GetParam();
    const bool bH = c.message == WM_HSCROLL;
    int& offset = bH ? dlg->m_nHPos : dlg->m_nVPos;
    QScrollBar* bar = Bar(bH ? IDC_HSCROLL : IDC_VSCROLL);
    offset = c.start;
    // 123 is no case's expected offset, so a bar still at 123 afterwards shows that the message
    // left it alone.
    SetScrollPos(bar == Bar(IDC_HSCROLL) ? dlg->m_wndHScroll.m_hWnd : dlg->m_wndVScroll.m_hWnd,
                 SB_CTL, 123, TRUE);
    // Called for its effect: it drops what the setup invalidated, so the next call answers for the
    // scroll alone.
    Invalidated();
    dlg->nRootDraws = 0;
    dlg->Scroll(c.message, c.code, c.pos);
    EXPECT_EQ(offset, c.expected);
    EXPECT_EQ(Invalidated(), c.acted);
    // The bar cannot pass its maximum, though the offset can: a line left from 700 gives 699 while
    // the bar stops at 652.
    EXPECT_EQ(bar->value(), c.acted ? std::min(c.expected, bar->maximum()) : 123);
    EXPECT_EQ(dlg->nRootDraws, 0) << "scrolling never redraws the tree";
}

// A page is the view's size, 352 or 188, cut to the limits: 301 + 352 gives 652, and 345 + 188
// gives 532. A line is one pixel and does nothing when the offset is already at its end or beyond
// it. The codes for the far ends also move by one pixel. Thumb tracking takes the position sent;
// the final thumb position is ignored, as the vertical case with 0 sent at 77 shows.
INSTANTIATE_TEST_SUITE_P(
    Codes, ScrollTest,
    ::testing::Values(ScrollCase{WM_HSCROLL, SB_LINELEFT, 0, 0, 0, false},
                      ScrollCase{WM_HSCROLL, SB_LINELEFT, 0, 5, 4, true},
                      ScrollCase{WM_HSCROLL, SB_PAGELEFT, 0, 0, 0, true},
                      ScrollCase{WM_HSCROLL, SB_PAGELEFT, 0, 400, 48, true},
                      ScrollCase{WM_HSCROLL, SB_LINERIGHT, 0, 651, 652, true},
                      ScrollCase{WM_HSCROLL, SB_LINERIGHT, 0, 652, 652, false},
                      ScrollCase{WM_HSCROLL, SB_PAGERIGHT, 0, 200, 552, true},
                      ScrollCase{WM_HSCROLL, SB_PAGERIGHT, 0, 300, 652, true},
                      ScrollCase{WM_HSCROLL, SB_PAGERIGHT, 0, 301, 652, true},
                      ScrollCase{WM_HSCROLL, SB_RIGHT, 0, 10, 11, true},
                      ScrollCase{WM_HSCROLL, SB_LEFT, 0, 10, 9, true},
                      ScrollCase{WM_HSCROLL, SB_THUMBTRACK, 250, 0, 250, true},
                      ScrollCase{WM_HSCROLL, SB_THUMBPOSITION, 250, 250, 250, false},
                      ScrollCase{WM_HSCROLL, SB_ENDSCROLL, 0, 250, 250, false},
                      ScrollCase{WM_HSCROLL, 9, 0, 250, 250, false},
                      // Above a limit that a smaller canvas left behind.
                      ScrollCase{WM_HSCROLL, SB_LINERIGHT, 0, 700, 700, false},
                      ScrollCase{WM_HSCROLL, SB_LINELEFT, 0, 700, 699, true},
                      ScrollCase{WM_HSCROLL, SB_PAGERIGHT, 0, 700, 652, true},
                      ScrollCase{WM_VSCROLL, SB_LINEUP, 0, 0, 0, false},
                      ScrollCase{WM_VSCROLL, SB_LINEDOWN, 0, 531, 532, true},
                      ScrollCase{WM_VSCROLL, SB_LINEDOWN, 0, 532, 532, false},
                      ScrollCase{WM_VSCROLL, SB_PAGEDOWN, 0, 100, 288, true},
                      ScrollCase{WM_VSCROLL, SB_PAGEDOWN, 0, 345, 532, true},
                      ScrollCase{WM_VSCROLL, SB_PAGEUP, 0, 100, 0, true},
                      ScrollCase{WM_VSCROLL, SB_BOTTOM, 0, 7, 8, true},
                      ScrollCase{WM_VSCROLL, SB_TOP, 0, 7, 6, true},
                      ScrollCase{WM_VSCROLL, SB_THUMBTRACK, 77, 0, 77, true},
                      ScrollCase{WM_VSCROLL, SB_THUMBPOSITION, 0, 77, 77, false}));

// The same, worked through the scroll bars themselves.
TEST_F(DialogTest, ScrollBarsMoveTheView) {
    QScrollBar* h = Bar(IDC_HSCROLL);
    h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(dlg->m_nHPos, 352);
    EXPECT_EQ(h->value(), 352);
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dlg->m_nHPos, 353);
    // Qt sends the bar to 0, but the dialog takes this as one step back from 353 and must set the
    // bar to 352 again.
    h->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(dlg->m_nHPos, 352) << "the far end is one pixel away";
    EXPECT_EQ(h->value(), 352);
    h->setSliderDown(true);
    h->setSliderPosition(500);
    h->setSliderDown(false);
    EXPECT_EQ(dlg->m_nHPos, 500);
    QScrollBar* v = Bar(IDC_VSCROLL);
    // Three pages of 188 would make 564, so the last one is cut to 532.
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(dlg->m_nVPos, 532);
    EXPECT_EQ(v->value(), 532);
    // A click on the bar's arrow, press to release.
    QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(v->width() / 2, 3));
    EXPECT_EQ(dlg->m_nVPos, 531);
    EXPECT_EQ(v->value(), 531);
}

} // namespace

namespace {

// What reaches the screen after many small scroll steps, each repainting only part of the
// window, and then small repaints anywhere (across the frame's lines, the bars' arrows and
// the view's tiles), is what a full paint of the window shows.
TEST_F(DialogTest, StepByStepScreenEqualsAFullPaint) {
    Add({50, 25, 75, 10, 30, 60, 90, 5, 95});
    QScreen* screen = Host()->screen();
    for (int i = 0; i < 40; ++i) {
        // Pages come among the lines so that both long and short moves are repainted. The
        // horizontal offset goes 6, 358, 364 and reaches 652 at i = 13; the vertical one climbs to
        // 4 and drops back to 0 every five steps.
        dlg->Scroll(WM_HSCROLL, i % 7 == 6 ? SB_PAGERIGHT : SB_LINERIGHT);
        dlg->Scroll(WM_VSCROLL, i % 5 == 4 ? SB_PAGEUP : SB_LINEDOWN);
        // Lets each step paint by itself; otherwise the pending repaints could merge into one and
        // hide a fault of a single step.
        QApplication::processEvents();
    }
    // The client surface lies beneath every control, so a repaint of it repaints whatever
    // lies above it too.
    QWidget* surface = dlg->m_hWnd->host->Surface();
    // Squares of 5 pixels set 9 apart leave gaps, so old and newly painted pixels meet all over
    // the window. repaint paints at once, where update would merge the squares.
    for (int y = 0; y < 240; y += 9)
        for (int x = 0; x < 502; x += 9)
            surface->repaint(x, y, 5, 5);
    // This reads the pixels already shown, while grab renders the widgets anew. Both are brought
    // to one format so that the comparison is of pixels alone.
    const QImage shown =
        screen->grabWindow(Host()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage full = Host()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), full.size());
    EXPECT_EQ(shown, full);
}

// The same below the menu bar: the pixels that a step moves are the client area's, which starts
// below the bar, and the frame's title above the view stays as it is.
TEST_F(DialogTest, StepByStepScreenBelowTheMenuBarEqualsAFullPaint) {
    Add({50, 25, 75, 10, 30, 60, 90, 5, 95});
    QTest::keyClick(KeyBox(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_GT(dlg->m_hWnd->host->ClientTop(), 0);
    QScreen* screen = Host()->screen();
    for (int i = 0; i < 12; ++i) {
        dlg->Scroll(WM_VSCROLL, SB_LINEDOWN);
        dlg->Scroll(WM_HSCROLL, SB_LINERIGHT);
        QApplication::processEvents();
    }
    const QImage shown =
        screen->grabWindow(Host()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage full = Host()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), full.size());
    EXPECT_EQ(shown, full);
}

} // namespace

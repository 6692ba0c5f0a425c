#include "dialog/DialogFixture.h"

namespace {

class ScaleTest : public DialogTest {};

// A chain of 20,000 rising keys: built, solved, cleared by Delete selected and torn down.
TEST_F(ScaleTest, LongChainFromStartToTeardown) {
    constexpr std::uint32_t n = 20000;
    for (std::uint32_t k = 0; k < n; ++k)
        dlg->m_tree.Insert(k);
    EXPECT_EQ(dlg->m_tree.m_nMaxDepth, n - 1);
    dlg->Redraw(50, 20);
    EXPECT_EQ(Caption(), CaptionText(n, n - 1));
    BoxSeen seen;
    CloseNextMessageBox(seen);
    Click(IDC_SOLVE);
    EXPECT_FALSE(seen.shown);
    EXPECT_EQ(dlg->m_nBestLen, n - 1);
    Click(IDC_DELETE_MARKED);
    EXPECT_EQ(dlg->m_tree.m_nNodes, 0u);
    for (std::uint32_t k = 0; k < n; k += 2)
        dlg->m_tree.Insert(n - k);
    dlg->Redraw(50, 20);
    dlg.reset(); // tears down the remaining chain
}

// A client area whose canvas cannot be made leaves the program running, drawing nothing, and
// a usable size afterwards brings the canvas back.
TEST_F(ScaleTest, CanvasTooLargeToMake) {
    Add({50, 25});
    Host()->resize(8000, 6000); // a canvas of 16000 x 18000 pixels
    EXPECT_EQ(dlg->m_rcClient, (RECT{0, 0, 8000, 6000}));
    EXPECT_EQ(dlg->m_bmpCanvas.m_hObject, nullptr);
    Add({75});
    Command(IDC_FIND, "25");
    dlg->Scroll(WM_HSCROLL, SB_PAGERIGHT);
    Host()->grab();
    EXPECT_EQ(Caption(), CaptionText(3, 1));
    Host()->resize(600, 300);
    ASSERT_NE(dlg->m_bmpCanvas.m_hObject, nullptr);
    EXPECT_EQ(Canvas().size(), QSize(1200, 900));
    EXPECT_EQ(At(100, 30), 0xFF0000u) << "the tree is drawn again";
}

} // namespace

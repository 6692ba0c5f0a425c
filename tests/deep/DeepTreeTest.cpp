// A tree as deep as it is large, in the real dialog, from the first picture to teardown. The
// test runs on a small stack (see the main it links with), so any walk that still took a
// frame of the call stack per level would fail at once.

#include "dialog/DialogFixture.h"
#include "support/Chains.h"
#include "tree/TreeSnapshot.h"

#include <algorithm>

#ifndef DEEP_TREE_KEYS
#define DEEP_TREE_KEYS 1000000
#endif

using treecheck::LinkChain;

namespace {

constexpr std::uint32_t kKeys = DEEP_TREE_KEYS;
constexpr COLORREF kGrey = nodestyle::kCanvas, kBlue = nodestyle::kPen;

std::uint32_t MarkedOnChain(const CTreeNode* pNode) {
    std::uint32_t n = 0;
    for (; pNode != nullptr; pNode = pNode->m_pGreater ? pNode->m_pGreater : pNode->m_pSmaller)
        n += pNode->m_pInfo->nMark == MARK_PATH;
    return n;
}

class DeepTreeTest : public DialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeepTreeTest, ChainIsDrawnSolvedClearedAndTornDown) {
    const bool bRising = GetParam();
    LinkChain(dlg->m_tree, kKeys, bRising);
    dlg->Redraw(50, 20);
    EXPECT_EQ(Caption(), CaptionText(kKeys, kKeys - 1));
    // Rising, the root is the leftmost node, at column 1.
    if (bRising) {
        EXPECT_EQ(At(30, 50), kBlue) << "the root's outline";
        EXPECT_EQ(At(50, 36), kGrey) << "the root's fill";
    }

    BoxSeen seen;
    CloseNextMessageBox(seen);
    Click(IDC_SOLVE);
    EXPECT_FALSE(seen.shown);
    ASSERT_EQ(dlg->m_pBest, dlg->m_tree.m_pRoot);
    EXPECT_EQ(dlg->m_nBestLen, kKeys - 1);
    EXPECT_EQ(dlg->m_bTie, 0);
    EXPECT_EQ(MarkedOnChain(dlg->m_tree.m_pRoot), kKeys);

    Click(IDC_DELETE_MARKED);
    EXPECT_EQ(dlg->m_tree.m_pRoot, nullptr);
    EXPECT_EQ(dlg->m_tree.m_nNodes, 0u);
    EXPECT_EQ(Caption(), CaptionText(0, kKeys - 1));

    // Again, then a key typed at its far end, a new canvas, and the teardown of the chain.
    LinkChain(dlg->m_tree, kKeys, bRising);
    Command(IDC_ADD, bRising ? QString::number(kKeys) : QStringLiteral("4294967295"));
    EXPECT_EQ(dlg->m_tree.m_nMaxDepth, bRising ? kKeys : kKeys - 1);
    Host()->resize(700, 400);
    EXPECT_EQ(Canvas().size(), QSize(1400, 1200));
    EXPECT_EQ(Caption(), CaptionText(kKeys + 1, bRising ? kKeys : kKeys - 1));
    dlg.reset();
}

INSTANTIATE_TEST_SUITE_P(Chains, DeepTreeTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Rising" : "Falling"; });

// Find of the far end of the chain with steps on: a step for each node, and Alt+End ends
// them at once on Find's own picture.
TEST_F(DialogTest, StepsOfAFindDownTheChain) {
    LinkChain(dlg->m_tree, kKeys, true);
    dlg->Redraw(50, 20);
    dlg->m_bShowSteps = TRUE;
    Command(IDC_FIND, QString::number(kKeys - 1));
    EXPECT_EQ(dlg->m_steps.arrSteps.size(), kKeys);
    QTest::keyClick(KeyBox(), Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(dlg->m_nStepShown, kKeys);
    EXPECT_EQ(Caption(), CaptionText(kKeys, kKeys - 1));
    dlg.reset();
}

// A key added at the far end of the chain, undone and redone: the chain exactly as it was,
// then with the key again.
TEST_F(DialogTest, ChainUndoneAndRedoneExactly) {
    LinkChain(dlg->m_tree, kKeys, true);
    dlg->Redraw(50, 20);
    const TreeSnapshot before = TakeSnapshot(dlg->m_tree);
    Command(IDC_ADD, QString::number(kKeys));
    const TreeSnapshot after = TakeSnapshot(dlg->m_tree);
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(TakeSnapshot(dlg->m_tree) == before);
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(TakeSnapshot(dlg->m_tree) == after);
    EXPECT_LT(dlg->m_history.Bytes(), 1024u);
    dlg.reset();
}

// A chain so tall that 800 % would make its zoomed picture's side longer than an int: the
// zoom in stops where the zoomed picture still fits, every conversion of the view stays in
// range (the sanitizers' build checks float casts), and Find of the last key centres it.
TEST_F(DialogTest, ZoomOfAHugeChainStopsWhereThePictureFits) {
    constexpr std::uint32_t kHuge = 6'000'000;
    LinkChain(dlg->m_tree, kHuge, true);
    dlg->Redraw(50, 20);
    for (int i = 0; i < 20; ++i)
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_VIEW_ZOOM_IN, BN_CLICKED), 0);
    const RECT rc = dlg->PictureRect();
    const double dSide = std::max(rc.right - rc.left, rc.bottom - rc.top);
    EXPECT_GT(dlg->m_dZoom, 1.0);
    EXPECT_LT(dlg->m_dZoom, 8.0);
    EXPECT_LE(dSide * dlg->m_dZoom, 1 << 30);
    Command(IDC_FIND, QString::number(kHuge - 1));
    ASSERT_TRUE(dlg->m_bLit);
    EXPECT_GT(dlg->m_nVPos, 1 << 29) << "the view went down to the chain's end";
    dlg.reset();
}

} // namespace

#include "dialog/DialogFixture.h"
#include "files/TreeFile.h"
#include "picture/NodeStyle.h"
#include "tree/NodeInfo.h"

#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The view of the dialog as made: 352 by 188 at (118, 22); the canvas 1004 by 720.
constexpr int kViewX = 118, kViewY = 22, kViewW = 352, kViewH = 188;
constexpr int kCanvasW = 1004, kCanvasH = 720;

class WholeViewTest : public DialogTest {
protected:
    QImage Shot() const { return Host()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void ScrollTo(int h, int v) {
        dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, static_cast<UINT>(h));
        dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, static_cast<UINT>(v));
    }
    // Whether the centre of the node drawn at pt on the canvas shows in the view.
    bool InView(POINT pt) const {
        const int x = pt.x - dlg->m_nHPos, y = pt.y - dlg->m_nVPos;
        return x >= 0 && x < kViewW && y >= 0 && y < kViewH;
    }
    // 30 rising keys: a chain that leaves the canvas to the right and below.
    void Chain() {
        for (UINT k = 1; k <= 30; ++k)
            dlg->m_tree.Insert(k);
        dlg->Redraw(50, 20);
        ASSERT_TRUE(dlg->BeyondCanvas());
    }
};

// Where the picture leaves the canvas, the scroll bars reach its far corner with its margin,
// and every view, across the canvas's edge too, shows the pixels a canvas large enough for
// the whole picture holds there, lit node and all: views drawn from the places the redraw's
// walk kept, which record nothing, and the view drawn from the record.
TEST_F(WholeViewTest, ShowsWhatALargerCanvasHolds) {
    std::mt19937 rng(5);
    std::vector<UINT> keys(60);
    std::iota(keys.begin(), keys.end(), 1u);
    std::shuffle(keys.begin() + 15, keys.end(), rng); // a chain first: deep, leaning right
    CTestDlg large(8, 8);                             // a canvas of 4016 by 1920
    ASSERT_TRUE(large.Create(IDD_MAIN));
    for (const UINT k : keys) {
        dlg->m_tree.Insert(k);
        large.m_tree.Insert(k);
    }
    const auto light = [](CTestDlg& d) {
        d.m_tree.Locate(false, d.m_tree.m_pRoot, 40)->m_pInfo->nMark = MARK_HIGHLIGHT;
        d.m_tree.m_pParent = nullptr;
        d.Redraw(50, 20);
    };
    light(*dlg);
    light(large);
    ASSERT_TRUE(dlg->BeyondCanvas());
    ASSERT_FALSE(large.BeyondCanvas());
    ASSERT_TRUE(dlg->m_bLit);
    const POINT ptLit = dlg->m_ptLit;
    ASSERT_GT(ptLit.x + 20, kCanvasW); // the lit node's circle crosses the canvas's edge
    // The bars reach the picture's last pixel with its margin, as its record measures it,
    // or a pixel or two further (a label's cell is a little wider than its ink).
    dlg->RecordWholePicture();
    const RECT rc = dlg->PictureRect();
    ASSERT_GT(rc.right, kCanvasW);
    ASSERT_GT(rc.bottom, kCanvasH);
    const int hMax = Bar(IDC_HSCROLL)->maximum(), vMax = Bar(IDC_VSCROLL)->maximum();
    EXPECT_GE(hMax, rc.right - kViewW);
    EXPECT_LE(hMax, rc.right - kViewW + 2);
    EXPECT_GE(vMax, rc.bottom - kViewH);
    EXPECT_LE(vMax, rc.bottom - kViewH + 2);
    const CTiledImage& whole = probe::Image(large.m_bmpCanvas.m_hObject);
    for (const auto& [h, v] :
         {std::pair{0, 0}, std::pair{kCanvasW - 200, kCanvasH - 100}, std::pair{kCanvasW - 1, 300},
          std::pair{hMax, vMax}, std::pair{hMax / 2, vMax},
          std::pair{static_cast<int>(ptLit.x) - kViewW / 2, static_cast<int>(ptLit.y) - 20}}) {
        light(*dlg);
        ScrollTo(h, v);
        ASSERT_EQ(dlg->m_nHPos, h);
        ASSERT_EQ(dlg->m_nVPos, v);
        for (int nShot = 0; nShot < 3; ++nShot) {
            // The last shot is of the view drawn from the record.
            if (nShot == 2)
                dlg->RecordWholePicture();
            const int nWalks = dlg->nRootDraws;
            const QImage shot = Shot();
            // No view walks the tree again, nor records it.
            EXPECT_EQ(dlg->nRootDraws, nWalks) << nShot;
            EXPECT_EQ(dlg->m_dcCanvas.m_hDC->recording->Complete(), nShot == 2) << nShot;
            for (int y = 0; y < kViewH; ++y)
                for (int x = 0; x < kViewW; ++x)
                    ASSERT_EQ(probe::Pixel(shot, kViewX + x, kViewY + y),
                              probe::Pixel(whole, h + x, v + y))
                        << x << "," << y << " at " << h << "," << v << ", shot " << nShot;
        }
    }
}

// Add and Find bring their node into the view, centred, when it lies outside it; a node in
// view moves nothing. A picture within the canvas stays where it was scrolled.
TEST_F(WholeViewTest, AddAndFindBringTheirNodeIntoView) {
    Chain();
    Command(IDC_FIND, "20");
    EXPECT_NEAR(dlg->m_ptLit.x - dlg->m_nHPos, kViewW / 2, 1);
    EXPECT_NEAR(dlg->m_ptLit.y - dlg->m_nVPos, kViewH / 2, 1);
    Command(IDC_FIND, "30"); // at the picture's corner: as near the centre as the bars go
    EXPECT_TRUE(InView(dlg->m_ptLit));
    EXPECT_EQ(dlg->m_nHPos, Bar(IDC_HSCROLL)->maximum());
    EXPECT_EQ(dlg->m_nVPos, Bar(IDC_VSCROLL)->maximum());
    const int h = dlg->m_nHPos, v = dlg->m_nVPos;
    Command(IDC_FIND, "29"); // in view already
    EXPECT_EQ(dlg->m_nHPos, h);
    EXPECT_EQ(dlg->m_nVPos, v);
    Command(IDC_ADD, "0");
    EXPECT_TRUE(InView(dlg->m_ptLit));
    EXPECT_EQ(Bar(IDC_HSCROLL)->value(), dlg->m_nHPos);
    EXPECT_EQ(Bar(IDC_VSCROLL)->value(), dlg->m_nVPos);
    // Shrunk into the canvas again: the canvas's own ranges, and Find scrolls no more.
    for (UINT k = 30; k > 3; --k)
        Command(IDC_DELETE, QString::number(k));
    ASSERT_FALSE(dlg->BeyondCanvas());
    EXPECT_EQ(Bar(IDC_HSCROLL)->maximum(), kCanvasW - kViewW);
    EXPECT_EQ(Bar(IDC_VSCROLL)->maximum(), kCanvasH - kViewH);
    ScrollTo(600, 500);
    Command(IDC_FIND, "1");
    EXPECT_EQ(dlg->m_nHPos, 600);
    EXPECT_EQ(dlg->m_nVPos, 500);
}

// A tree opened from a file whose root lies beyond the view starts with its root in view, at
// the top; the view is no longer an empty grey.
TEST_F(WholeViewTest, AnOpenedTreeStartsAtItsRoot) {
    std::vector<UINT> keys(2000);
    std::iota(keys.begin(), keys.end(), 1u);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    CDisplayTree tree;
    for (const UINT k : keys)
        tree.Insert(k);
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("big.keys")).toStdString();
    WriteError error;
    ASSERT_TRUE(SaveTreeFile(path.c_str(), tree, &error));
    ASSERT_TRUE(dlg->OpenTree(path));
    EXPECT_TRUE(InView(dlg->m_ptRoot)) << dlg->m_ptRoot.x << " at " << dlg->m_nHPos;
    EXPECT_EQ(dlg->m_nVPos, 0);
    EXPECT_NEAR(dlg->m_ptRoot.x - dlg->m_nHPos, kViewW / 2, 1);
    // The root's outline at the top of its circle.
    EXPECT_EQ(probe::Pixel(Shot(), kViewX + dlg->m_ptRoot.x - dlg->m_nHPos,
                           kViewY + dlg->m_ptRoot.y - 20),
              nodestyle::kPen);
}

} // namespace

namespace {

// A dialog that notes where its last walk put each node's centre.
class CPlacingDlg : public CTestDlg {
public:
    std::map<std::uint32_t, POINT> centres;
    UINT DrawSubtree(UINT nDepth, UINT nColumn, CTreeNode* pNode) override {
        const UINT nPlaced = CTestDlg::DrawSubtree(nDepth, nColumn, pNode);
        centres[pNode->m_nKey] =
            POINT{static_cast<LONG>(50 * nPlaced), static_cast<LONG>(50 * (nDepth + 1))};
        return nPlaced;
    }
};

class ReachTest : public WholeViewTest {
protected:
    std::unique_ptr<CTestDlg> MakeDialog() override { return std::make_unique<CPlacingDlg>(); }
    // Every node's circle can be scrolled wholly into the view at 100 %; the rightmost, the
    // deepest and every 50th node, scrolled to, show their outline there.
    void ExpectEveryNodeReachable(const std::vector<UINT>& keys) {
        auto& placing = static_cast<CPlacingDlg&>(*dlg);
        for (const UINT k : keys)
            dlg->m_tree.Insert(k);
        dlg->Redraw(50, 20);
        ASSERT_TRUE(dlg->BeyondCanvas());
        ASSERT_EQ(placing.centres.size(), dlg->m_tree.m_nNodes);
        const int hMax = Bar(IDC_HSCROLL)->maximum(), vMax = Bar(IDC_VSCROLL)->maximum();
        std::vector<POINT> shown;
        POINT rightmost{0, 0}, deepest{0, 0};
        int n = 0;
        for (const auto& [key, pt] : placing.centres) {
            ASSERT_LE(pt.x + 20, hMax + kViewW) << key;
            ASSERT_LE(pt.y + 20, vMax + kViewH) << key;
            if (pt.x > rightmost.x)
                rightmost = pt;
            if (pt.y > deepest.y)
                deepest = pt;
            if (n++ % 50 == 0)
                shown.push_back(pt);
        }
        shown.insert(shown.end(), {rightmost, deepest});
        for (const POINT pt : shown) {
            const int h = std::clamp(static_cast<int>(pt.x) - kViewW / 2, 0, hMax);
            const int v = std::clamp(static_cast<int>(pt.y) - kViewH / 2, 0, vMax);
            ScrollTo(h, v);
            EXPECT_EQ(probe::Pixel(Shot(), kViewX + pt.x - h, kViewY + pt.y - 20 - v),
                      nodestyle::kPen)
                << pt.x << "," << pt.y << " at " << h << "," << v;
        }
    }
};

TEST_F(ReachTest, EveryNodeOfARandomTreeCanBeScrolledTo) {
    std::vector<UINT> keys(2000);
    std::iota(keys.begin(), keys.end(), 1u);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(11));
    ExpectEveryNodeReachable(keys);
}

TEST_F(ReachTest, EveryNodeOfAChainCanBeScrolledTo) {
    std::vector<UINT> keys(100);
    std::iota(keys.begin(), keys.end(), 1u);
    ExpectEveryNodeReachable(keys);
}

} // namespace

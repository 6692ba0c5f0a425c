#include "dialog/DialogFixture.h"
#include "picture/NodeStyle.h"
#include "platform/qt/HostDialog.h"
#include "tree/TreeSnapshot.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <utility>

using Keys = std::vector<std::uint32_t>;

namespace {

constexpr COLORREF kGrey = nodestyle::kCanvas, kBlue = nodestyle::kPen,
                   kHighlight = nodestyle::kHighlightFill, kPath = nodestyle::kPathFill;

// The layout alone: the dialog without a window, drawing on a context without a bitmap, with
// every placement recorded as key -> (column, depth).
class CLayoutDlg : public CMainDlg {
public:
    CLayoutDlg()
        : CMainDlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                   dialogshape::kScrollView, nullptr) {
        m_dcCanvas.Attach(CreateCompatibleDC(nullptr));
    }
    std::map<std::uint32_t, std::pair<UINT, UINT>> placed;
    UINT DrawSubtree(UINT nDepth, UINT nColumn, CTreeNode* pNode) override {
        const UINT nPlaced = CMainDlg::DrawSubtree(nDepth, nColumn, pNode);
        placed[pNode->m_nKey] = {nPlaced, nDepth};
        return nPlaced;
    }
    std::vector<UINT> Layout() {
        std::vector<UINT> levels(m_tree.m_nMaxDepth + 1, 0);
        m_pLevels = levels.data();
        m_nStep = 50;
        m_nRadius = 20;
        if (m_tree.m_pRoot != nullptr)
            DrawSubtree(0, 1, m_tree.m_pRoot);
        m_pLevels = nullptr;
        return levels;
    }
};

struct LayoutCase {
    const char* name;
    Keys keys;
    std::map<std::uint32_t, std::pair<UINT, UINT>> placed;
    std::vector<UINT> frontiers;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, PlacesEveryNode) {
    CLayoutDlg dlg;
    treecheck::InsertAll(dlg.m_tree, GetParam().keys);
    EXPECT_EQ(dlg.Layout(), GetParam().frontiers);
    EXPECT_EQ(dlg.placed, GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    ::testing::Values(
        LayoutCase{"OneNode", {7}, {{7, {1, 0}}}, {1}},
        LayoutCase{"Worked", {50, 25, 75}, {{50, {2, 0}}, {25, {1, 1}}, {75, {3, 1}}}, {2, 3}},
        LayoutCase{"Rising",
                   {1, 2, 3, 4},
                   {{1, {1, 0}}, {2, {2, 1}}, {3, {3, 2}}, {4, {4, 3}}},
                   {1, 2, 3, 4}},
        LayoutCase{"Falling",
                   {4, 3, 2, 1},
                   {{4, {4, 0}}, {3, {3, 1}}, {2, {2, 2}}, {1, {1, 3}}},
                   {4, 3, 2, 1}},
        LayoutCase{"Full",
                   {50, 25, 75, 10, 30, 60, 90},
                   {{50, {3, 0}},
                    {25, {2, 1}},
                    {75, {5, 1}},
                    {10, {1, 2}},
                    {30, {3, 2}},
                    {60, {4, 2}},
                    {90, {6, 2}}},
                   {3, 5, 6}},
        LayoutCase{"InnerChain",
                   {50, 25, 30, 27},
                   {{50, {2, 0}}, {25, {1, 1}}, {30, {2, 2}}, {27, {1, 3}}},
                   {2, 1, 2, 1}},
        LayoutCase{"GreaterThenSmaller",
                   {50, 75, 60},
                   {{50, {1, 0}}, {75, {2, 1}}, {60, {1, 2}}},
                   {1, 2, 1}}),
    [](const auto& info) { return info.param.name; });

// The drawing walk against a layout written as a function that calls itself, over seeded
// random trees: the same placements, finished in the same order, and the same frontiers.
class COrderDlg : public CLayoutDlg {
public:
    std::vector<std::tuple<std::uint32_t, UINT, UINT>> finished; // key, column, depth
    UINT DrawSubtree(UINT nDepth, UINT nColumn, CTreeNode* pNode) override {
        const UINT nPlaced = CLayoutDlg::DrawSubtree(nDepth, nColumn, pNode);
        finished.emplace_back(pNode->m_nKey, nPlaced, nDepth);
        return nPlaced;
    }
};

UINT ReferenceLayout(const CTreeNode* pNode, UINT nDepth, UINT nColumn, std::vector<UINT>& levels,
                     std::vector<std::tuple<std::uint32_t, UINT, UINT>>& finished) {
    if (levels[nDepth] >= nColumn)
        nColumn = levels[nDepth] + 1;
    UINT nLeft = nColumn - 1;
    if (pNode->m_pSmaller != nullptr)
        nLeft = ReferenceLayout(pNode->m_pSmaller, nDepth + 1, nLeft, levels, finished);
    UINT nRight = nLeft + 2;
    if (pNode->m_pGreater != nullptr)
        nRight = ReferenceLayout(pNode->m_pGreater, nDepth + 1, nRight, levels, finished);
    const UINT nPlaced = (nLeft + nRight) / 2;
    levels[nDepth] = std::max(levels[nDepth], nPlaced);
    finished.emplace_back(pNode->m_nKey, nPlaced, nDepth);
    return nPlaced;
}

TEST(LayoutWalk, AgreesWithTheRecursiveLayout) {
    std::mt19937 rng(5);
    for (int nTree = 0; nTree < 200; ++nTree) {
        COrderDlg dlg;
        const int nKeys = 1 + static_cast<int>(rng() % 200);
        const std::uint32_t nRange = nTree % 2 ? 40 : 100000;
        for (int i = 0; i < nKeys; ++i)
            dlg.m_tree.Insert(rng() % nRange);
        std::vector<UINT> levels(dlg.m_tree.m_nMaxDepth + 1, 0);
        std::vector<std::tuple<std::uint32_t, UINT, UINT>> expected;
        ReferenceLayout(dlg.m_tree.m_pRoot, 0, 1, levels, expected);
        ASSERT_EQ(dlg.Layout(), levels) << nTree;
        ASSERT_EQ(dlg.finished, expected) << nTree;
    }
}

class PictureTest : public DialogTest {};

TEST_F(PictureTest, StartsEmptyWithTheCaptionAndTheFocus) {
    EXPECT_EQ(Caption(), CaptionText(0, 0));
    EXPECT_EQ(Canvas().size(), QSize(1004, 720));
    for (int y = 0; y < 720; y += 7)
        for (int x = 0; x < 1004; x += 7)
            ASSERT_EQ(At(x, y), kGrey);
    EXPECT_EQ(QApplication::focusWidget(), KeyBox());
    EXPECT_TRUE(Button(IDC_ADD)->isDefault());
}

// The worked example: 50, 25 and 75, read back from the canvas.
TEST_F(PictureTest, DrawsTheWorkedExample) {
    Add({50, 25, 75});
    EXPECT_EQ(Caption(), CaptionText(3, 1));
    // Lines from the circle of 50 towards each child, their end pixels left out.
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(At(85 - i, 64 + i), kBlue) << i;
        EXPECT_EQ(At(114 + i, 64 + i), kBlue) << i;
    }
    // Circles: outline at the rectangle (80, 30, 120, 70) and its like, fill inside.
    for (auto [cx, cy] : {std::pair{100, 50}, {50, 100}, {150, 100}}) {
        EXPECT_EQ(At(cx - 20, cy), kBlue);
        EXPECT_EQ(At(cx + 19, cy), kBlue);
        EXPECT_EQ(At(cx, cy - 20), kBlue);
        EXPECT_EQ(At(cx, cy + 19), kBlue);
        EXPECT_EQ(At(cx - 21, cy), kGrey);
        EXPECT_EQ(At(cx + 20, cy), kGrey);
        EXPECT_EQ(At(cx, cy + 20), kGrey);
    }
    // 75 was added last: highlighted once; the others plain.
    EXPECT_EQ(At(150, 86), kHighlight);
    EXPECT_EQ(At(100, 36), kGrey);
    EXPECT_EQ(At(50, 86), kGrey);
    dlg->Redraw(50, 20);
    EXPECT_EQ(At(150, 86), kGrey) << "a highlight shows in one redraw only";
}

// A label is the key's digits, black, centred on the node, exactly as the text call draws it.
TEST_F(PictureTest, LabelsAreCentredUnsignedDigits) {
    Add({4294967295u});
    SIZE extent;
    GetTextExtentPoint32A(dlg->m_dcCanvas.m_hDC, "4294967295", 10, &extent);
    probe::Canvas expected(100, 100, kGrey);
    expected.dc.SetBkMode(TRANSPARENT);
    CDC::SelectGdiObject(expected.dc.m_hDC, GetStockObject(SYSTEM_FIXED_FONT));
    expected.dc.TextOut(50 - extent.cx / 2, 50 - extent.cy / 2, "4294967295", 10);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(At(x, y) == 0, expected.At(x, y) == 0) << x << "," << y;
}

// A window that stands still packs its canvas into less memory and shows the same pixels,
// and the next command draws as it would have.
TEST_F(PictureTest, AWindowStandingStillHoldsLessAndShowsTheSame) {
    Add({50, 25, 75, 10, 30, 60, 90});
    // The view alone, without the key box's blinking caret.
    QWidget* surface = dlg->m_hWnd->host->Surface();
    const QRect view(118, 22, 352, 188);
    const QImage shown = surface->grab(view).toImage();
    const std::size_t nBytes = Canvas().StoredBytes();
    // A moment after the last paint; a slow machine may take longer to get there.
    for (int i = 0; i < 50 && Canvas().StoredBytes() >= nBytes / 2; ++i)
        QTest::qWait(100);
    EXPECT_LT(Canvas().StoredBytes(), nBytes / 2);
    EXPECT_EQ(surface->grab(view).toImage(), shown);
    Add({20});
    CTestDlg fresh;
    ASSERT_TRUE(fresh.Create(IDD_MAIN));
    for (unsigned nKey : {50, 25, 75, 10, 30, 60, 90, 20})
        fresh.m_tree.Insert(nKey)->m_pInfo->nMark = nKey == 20 ? MARK_HIGHLIGHT : MARK_NONE;
    fresh.Redraw(50, 20);
    EXPECT_EQ(Canvas().copy(), probe::Image(fresh.m_bmpCanvas.m_hObject).copy());
}

TEST_F(PictureTest, PathMarksSurviveRedraws) {
    Add({5, 8});
    dlg->m_tree.m_pRoot->m_pInfo->nMark = MARK_PATH;
    for (int i = 0; i < 3; ++i) {
        dlg->Redraw(50, 20);
        EXPECT_EQ(At(50, 36), kPath);
        EXPECT_EQ(At(100, 86), kGrey);
    }
    EXPECT_EQ(dlg->m_tree.m_pRoot->m_pInfo->nMark, MARK_PATH);
}

TEST_F(PictureTest, CaptionKeepsTheDepthMark) {
    Add({1, 2, 3, 4});
    EXPECT_EQ(Caption(), CaptionText(4, 3));
    Add({4});
    EXPECT_EQ(Caption(), CaptionText(4, 3));
    Command(IDC_DELETE, "4");
    Command(IDC_DELETE, "4");
    EXPECT_EQ(Caption(), CaptionText(3, 3));
    for (const char* k : {"1", "2", "3"})
        Command(IDC_DELETE, k);
    EXPECT_EQ(Caption(), CaptionText(0, 3));
    EXPECT_EQ(KeyBox()->selectedText(), KeyBox()->text()) << "the key box is selected";
}

TEST_F(PictureTest, InvalidatesTheViewInsideTheFrame) {
    Invalidated();
    dlg->InvalidateView(RECT{114, 6, 474, 214});
    EXPECT_EQ(probe::Invalid(dlg->m_hWnd), QRect(QPoint(118, 22), QPoint(469, 209)));
}

TEST_F(PictureTest, CanvasAndScrollRangesFollowTheClientArea) {
    EXPECT_EQ(Bar(IDC_HSCROLL)->maximum(), 1004 - 360 + 8);
    EXPECT_EQ(Bar(IDC_VSCROLL)->maximum(), 720 - 208 + 20);
    Add({1, 2});
    dlg->m_nHPos = 33;
    dlg->m_nVPos = 44;
    const int live = probe::LiveGdiObjects();
    Host()->resize(600, 400);
    EXPECT_EQ(Canvas().size(), QSize(1200, 1200));
    EXPECT_EQ(Bar(IDC_HSCROLL)->maximum(), 1200 - 458 + 8);
    EXPECT_EQ(Bar(IDC_VSCROLL)->maximum(), 1200 - 368 + 20);
    EXPECT_EQ(probe::LiveGdiObjects(), live) << "exactly one canvas bitmap";
    EXPECT_EQ(dlg->m_nHPos, 33);
    EXPECT_EQ(dlg->m_nVPos, 44);
    EXPECT_EQ(At(100, 86), kGrey) << "the tree is drawn again on the new canvas";
    EXPECT_EQ(At(100, 80), kBlue);
    Host()->resize(600, 400);
    dlg->RebuildCanvas(FALSE);
    EXPECT_EQ(probe::LiveGdiObjects(), live);
}

// The view shows the canvas from the scroll offsets, pixel for pixel, on screen.
TEST_F(PictureTest, PaintCopiesTheCanvasAtTheOffsets) {
    Add({50, 25, 75, 10, 30, 60, 90, 5, 95});
    for (auto [h, v] : {std::pair{0, 0}, {37, 11}, {652, 532}}) {
        dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, h);
        dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, v);
        const QImage shot = Host()->grab().toImage();
        for (int y = 0; y < 188; ++y)
            for (int x = 0; x < 352; ++x)
                ASSERT_EQ(probe::Pixel(shot, 118 + x, 22 + y), At(h + x, v + y))
                    << x << "," << y << " at " << h << "," << v;
    }
}

TEST_F(PictureTest, MinimisedPaintsTheIconCentred) {
    Host()->showMinimized();
    ASSERT_TRUE(dlg->IsIconic());
    const QImage shot = Host()->grab().toImage();
    const QImage& icon = dlg->m_hIcon->big;
    const int x0 = (502 - 32 + 1) / 2, y0 = (240 - 32 + 1) / 2;
    // The icon over the background the erase painted, as its transparency lets it through.
    const QRgb back = shot.pixel(x0 - 1, y0);
    int nOpaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = icon.pixel(x, y), got = shot.pixel(x0 + x, y0 + y);
            const int a = qAlpha(c);
            nOpaque += a == 255;
            const auto over = [&](int ink, int under) {
                return (ink * a + under * (255 - a)) / 255;
            };
            ASSERT_NEAR(qRed(got), over(qRed(c), qRed(back)), 1) << x << "," << y;
            ASSERT_NEAR(qGreen(got), over(qGreen(c), qGreen(back)), 1) << x << "," << y;
            ASSERT_NEAR(qBlue(got), over(qBlue(c), qBlue(back)), 1) << x << "," << y;
        }
    EXPECT_GT(nOpaque, 100) << "the icon is drawn";
    Host()->showNormal();
}

// The window's icon is the desktop's: at 16, 32, 48 and 64 pixels, the images installed.
TEST_F(PictureTest, WindowIconIsTheDesktopIcon) {
    const QIcon icon = Host()->windowIcon();
    for (const int n : {16, 32, 48, 64}) {
        const QDir folder(
            QStringLiteral(QT_TESTCASE_BUILDDIR "/../desktop/hicolor/%1x%1/apps").arg(n));
        const QStringList files = folder.entryList({QStringLiteral("*.png")});
        ASSERT_EQ(files.size(), 1) << folder.path().toStdString();
        const QImage installed =
            QImage(folder.filePath(files.front())).convertToFormat(QImage::Format_ARGB32);
        const QImage shown =
            icon.pixmap(QSize(n, n)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown, installed) << n;
    }
}

TEST_F(PictureTest, DragIconIsTheApplicationIcon) {
    EXPECT_EQ(reinterpret_cast<HICON>(dlg->WindowProc(WM_QUERYDRAGICON, 0, 0)), dlg->m_hIcon);
    EXPECT_NE(dlg->m_hIcon, nullptr);
}

// The calls of the canvas's record, each as (kind, a, b, c, d, pen, brush, text).
using Call = std::tuple<int, int, int, int, int, QRgb, QRgb, std::string>;
std::vector<Call> RecordedCalls(const CMainDlg& dlg) {
    std::vector<Call> calls;
    dlg.m_dcCanvas.m_hDC->recording->ForEach([&](const raster::DrawCall& call) {
        calls.emplace_back(call.kind, call.a, call.b, call.c, call.d, call.pen, call.brush,
                           call.psz ? std::string(call.psz, call.psz + call.d) : std::string());
    });
    return calls;
}

// At 100 % a redraw draws only the nodes that reach the canvas, and records nothing; its
// canvas is the canvas of a redraw that draws every node, pixel for pixel, and the record
// made when it is asked for is, call for call, the one a walk that records makes, the node it
// lit lit in it; the picture's rectangle, measured before from the places the walk kept, is
// the record's. Random trees, a tree much wider than the canvas, chains running off its
// bottom, with path marks and a lit node inside the canvas and beyond it, on a canvas whose
// edges cut through circles too.
TEST_F(PictureTest, RedrawSkipsWhatTheCanvasCannotShowAndRecordsOnDemand) {
    struct Case {
        const char* name;
        Keys keys;
        std::uint32_t nLit;
    };
    std::mt19937 rng(31);
    const auto random = [&](std::size_t n, std::uint32_t nLargest) {
        Keys keys(n);
        for (auto& k : keys)
            k = rng() % nLargest;
        return keys;
    };
    Keys chain(120), falling(120);
    for (std::uint32_t i = 0; i < 120; ++i) {
        chain[i] = i;
        falling[i] = 4'000'000'000u - i;
    }
    const Keys small = random(40, 100), wide = random(3000, 4'000'000'000u);
    const Case cases[] = {
        {"small", small, small[7]},
        {"wide, lit far right", wide, *std::max_element(wide.begin(), wide.end())},
        {"wide, lit inside", wide, wide[0]},
        {"rising chain", chain, 119},
        {"falling chain, long labels", falling, falling[3]},
    };
    // At its first size the canvas's edges fall between the grid's circles; at the second
    // they cut through circles and lines (its canvas is 1040 by 735).
    for (const QSize client : {QSize(502, 240), QSize(520, 245)})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Host()->resize(client);
            ASSERT_EQ(Canvas().size(), QSize(2 * client.width(), 3 * client.height()));
            CDisplayTree tree;
            for (const std::uint32_t k : c.keys)
                tree.Insert(k);
            dlg->m_tree.Swap(tree);
            std::uint32_t i = 0;
            WalkPreOrder(dlg->m_tree.m_pRoot, [&](const CTreeNode* p) {
                if (i++ % 5 == 0)
                    const_cast<CTreeNode*>(p)->m_pInfo->nMark = MARK_PATH;
            });
            const auto light = [&] {
                dlg->m_tree.Locate(false, dlg->m_tree.m_pRoot, c.nLit)->m_pInfo->nMark =
                    MARK_HIGHLIGHT;
                dlg->m_tree.m_pParent = nullptr;
            };
            light();
            dlg->Redraw(50, 20);
            EXPECT_FALSE(dlg->m_dcCanvas.m_hDC->recording->Complete())
                << "nothing recorded at 100 %";
            const QImage skipped = Canvas().copy();
            const TreeSnapshot marks = TakeSnapshot(dlg->m_tree);
            const POINT ptLit = dlg->m_ptLit;
            ASSERT_TRUE(dlg->m_bLit);

            // Measured from the places the walk kept, the picture is as its record has it.
            const RECT rcPlaced = dlg->PictureRect();

            dlg->RecordWholePicture();
            ASSERT_TRUE(dlg->m_dcCanvas.m_hDC->recording->Complete());
            EXPECT_EQ(Canvas().copy(), skipped);
            EXPECT_TRUE(TakeSnapshot(dlg->m_tree) == marks);
            const std::vector<Call> onDemand = RecordedCalls(*dlg);
            const RECT rcRecorded = dlg->PictureRect();
            EXPECT_EQ(
                std::tie(rcPlaced.left, rcPlaced.top, rcPlaced.right, rcPlaced.bottom),
                std::tie(rcRecorded.left, rcRecorded.top, rcRecorded.right, rcRecorded.bottom));

            // A walk that records draws and records every node as it goes.
            light();
            dlg->DrawPicture(FALSE);
            ASSERT_TRUE(dlg->m_dcCanvas.m_hDC->recording->Complete());
            EXPECT_EQ(RecordedCalls(*dlg), onDemand);
            EXPECT_EQ(Canvas().copy(), skipped);
            EXPECT_EQ(dlg->m_ptLit.x, ptLit.x);
            EXPECT_EQ(dlg->m_ptLit.y, ptLit.y);
        }
}

} // namespace

namespace {

const std::vector<std::uint32_t> kTextbook = {50, 30, 70, 20, 40, 60, 80, 10, 25, 35, 45, 65, 90};

// In key order, chosen from the View menu, each node's place is its key's rank and its depth;
// the window's pixels are the export's, and the compact layout again is the default's picture.
TEST_F(PictureTest, KeyOrderIsChosenAndDrawnAsItsExport) {
    Add({50, 30, 70, 20, 40, 60, 80, 10, 25, 35, 45, 65, 90});
    const QImage compact = Canvas().copy();
    dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_VIEW_LAYOUT_ORDER, BN_CLICKED), 0);
    std::vector<std::uint32_t> sorted = kTextbook;
    std::sort(sorted.begin(), sorted.end());
    // Each node's outline, 20 pixels left of its centre at (50 rank, 50 (depth + 1)).
    for (const std::uint32_t nKey : kTextbook) {
        const int nRank =
            static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), nKey) - sorted.begin());
        int nDepth = 0;
        for (const CTreeNode* p = dlg->m_tree.m_pRoot; p->m_nKey != nKey;
             p = nKey < p->m_nKey ? p->m_pSmaller : p->m_pGreater)
            ++nDepth;
        EXPECT_EQ(At(50 * (nRank + 1) - 20, 50 * (nDepth + 1)), nodestyle::kPen) << nKey;
    }
    // 45, smaller than 50, is drawn left of the root (column 8): in column 7, at depth 3.
    EXPECT_EQ(At(50 * 7 - 20, 50 * 4), nodestyle::kPen);
    EXPECT_EQ(At(50 * 8 - 5, 50 * 1 - 14), dialogshape::kBack) << "50 is plain";
    EXPECT_EQ(At(50 * 13, 50 * 4 - 14), nodestyle::kHighlightFill) << "90, added last, is lit";

    QTemporaryDir dir;
    const std::string path = dir.filePath("order.png").toStdString();
    WriteError error;
    ASSERT_TRUE(dlg->SavePicture(path.c_str(), *PictureFormatOf(path.c_str()), &error));
    const RECT rc = dlg->PictureRect();
    EXPECT_EQ(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32),
              Canvas().copy().copy(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top));

    dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_VIEW_LAYOUT_COMPACT, BN_CLICKED), 0);
    EXPECT_EQ(Canvas().copy(), compact);
}

// In key order, Add, Find and Delete draw the canvas from the nodes that reach it, and a
// view beyond it, or zoomed, from the nodes that reach the view. Over random commands on a
// tree wider and deeper than the canvas, scrolled anywhere, with undo, redo, a marked path
// and its deletion among them, the view's pixels, the picture's reach, the lit node, the root and
// the node under a point are those of the whole walk of the same tree in another window.
TEST_F(PictureTest, KeyOrderDrawsWhatReachesTheViewAsTheWholeWalkDoes) {
    dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_VIEW_LAYOUT_ORDER, BN_CLICKED), 0);
    CTestDlg whole;
    ASSERT_TRUE(whole.Create(IDD_MAIN));
    whole.SendMessageA(WM_COMMAND, MAKEWPARAM(ID_VIEW_LAYOUT_ORDER, BN_CLICKED), 0);
    const QRect view(118, 22, 352, 188);
    std::mt19937 random(53);
    int nCulled = 0, nMarkedDeleted = 0;
    for (int nRound = 0; nRound < 160; ++nRound) {
        // Keys of up to ten digits now and then, whose labels are wider than a circle.
        const std::uint32_t nKey =
            random() % 8 == 0 ? 4294967295u - random() % 400 : random() % 400;
        const int nCommand = static_cast<int>(random() % 20);
        if (nCommand < 10 || dlg->m_tree.m_nNodes < 60)
            Command(IDC_ADD, QString::number(nKey));
        else if (nCommand < 14)
            Command(IDC_FIND, QString::number(nKey));
        else if (nCommand < 18)
            Command(IDC_DELETE, QString::number(nKey));
        else if (nCommand == 18)
            dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(random() % 2 ? ID_EDIT_UNDO : ID_EDIT_REDO, 0),
                              0);
        else if (random() % 2 != 0 || !Button(IDC_DELETE_MARKED)->isEnabled())
            Click(IDC_SOLVE);
        else {
            Click(IDC_DELETE_MARKED);
            ++nMarkedDeleted;
        }
        nCulled += dlg->m_bCulled;
        const auto zoomed = [&](CTestDlg& d, bool bOut) {
            d.SendMessageA(WM_COMMAND, MAKEWPARAM(bOut ? ID_VIEW_ZOOM_OUT : ID_VIEW_ZOOM_IN, 0), 0);
        };
        const bool bZoomed = random() % 6 == 0;
        if (bZoomed)
            zoomed(*dlg, true);
        // Anywhere in the scroll bars' ranges, often at an end.
        for (const int nBar : {IDC_HSCROLL, IDC_VSCROLL}) {
            const int nMax = Bar(nBar)->maximum();
            const int nPos = random() % 4 == 0 ? nMax : static_cast<int>(random() % (nMax + 1));
            dlg->Scroll(nBar == IDC_HSCROLL ? WM_HSCROLL : WM_VSCROLL, SB_THUMBTRACK,
                        static_cast<UINT>(nPos));
        }

        RestoreSnapshot(whole.m_tree, TakeSnapshot(dlg->m_tree));
        if (dlg->m_bLit)
            whole.m_tree.Locate(false, whole.m_tree.m_pRoot, dlg->m_nLitKey)->m_pInfo->nMark =
                MARK_HIGHLIGHT;
        whole.m_tree.m_pParent = nullptr;
        whole.m_nHPos = whole.m_nVPos = 0;
        whole.Redraw(50, 20);
        ASSERT_FALSE(whole.m_bCulled);
        if (bZoomed)
            zoomed(whole, true);
        whole.Scroll(WM_HSCROLL, SB_THUMBTRACK, static_cast<UINT>(dlg->m_nHPos));
        whole.Scroll(WM_VSCROLL, SB_THUMBTRACK, static_cast<UINT>(dlg->m_nVPos));
        ASSERT_EQ(std::tie(whole.m_nHPos, whole.m_nVPos), std::tie(dlg->m_nHPos, dlg->m_nVPos));
        EXPECT_EQ(std::tie(whole.m_nPictureRight, whole.m_nPictureBottom),
                  std::tie(dlg->m_nPictureRight, dlg->m_nPictureBottom));
        EXPECT_EQ(std::tie(whole.m_bLit, whole.m_nLitKey, whole.m_ptLit.x, whole.m_ptLit.y),
                  std::tie(dlg->m_bLit, dlg->m_nLitKey, dlg->m_ptLit.x, dlg->m_ptLit.y));
        EXPECT_EQ(std::tie(whole.m_ptRoot.x, whole.m_ptRoot.y),
                  std::tie(dlg->m_ptRoot.x, dlg->m_ptRoot.y));
        const RECT rcWhole = whole.PictureRect(), rcCulled = dlg->PictureRect();
        EXPECT_EQ(std::tie(rcWhole.left, rcWhole.top, rcWhole.right, rcWhole.bottom),
                  std::tie(rcCulled.left, rcCulled.top, rcCulled.right, rcCulled.bottom));
        ASSERT_EQ(whole.m_hWnd->host->Surface()->grab(view).toImage(),
                  dlg->m_hWnd->host->Surface()->grab(view).toImage())
            << "round " << nRound;
        for (int i = 0; i < 40; ++i) {
            const POINT pt{static_cast<LONG>(118 + random() % 352),
                           static_cast<LONG>(22 + random() % 188)};
            ASSERT_EQ(whole.NodeAt(pt), dlg->NodeAt(pt)) << pt.x << "," << pt.y;
        }
        if (bZoomed) {
            zoomed(*dlg, false);
            zoomed(whole, false);
        }
    }
    EXPECT_GT(nCulled, 100);
    EXPECT_GT(nMarkedDeleted, 0);
    // The whole picture, asked for, is the whole walk's.
    EXPECT_EQ(dlg->m_tree.m_nNodes, whole.m_tree.m_nNodes);
    QTemporaryDir dir;
    WriteError error;
    const std::string culled = dir.filePath("culled.png").toStdString(),
                      walked = dir.filePath("walked.png").toStdString();
    ASSERT_TRUE(dlg->SavePicture(culled.c_str(), *PictureFormatOf(culled.c_str()), &error));
    ASSERT_TRUE(whole.SavePicture(walked.c_str(), *PictureFormatOf(walked.c_str()), &error));
    EXPECT_EQ(QImage(QString::fromStdString(culled)), QImage(QString::fromStdString(walked)));
}

} // namespace

namespace {

// A click on a node's circle puts its key in the key box, selected, and changes nothing in
// the picture; a click beside it changes nothing; a double click finds the node. In both
// layouts, at the places each draws.
TEST_F(PictureTest, AClickOnANodeTakesItsKey) {
    Add({50, 30, 70, 20, 40, 60, 80, 10, 25, 35, 45, 65, 90});
    QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    // The canvas's point (x, y) on the view at 100 %: the view starts at client (118, 22),
    // at the scroll bars' offsets.
    const auto at = [&](int x, int y) {
        return QPoint(118 + x - dlg->m_nHPos, 22 + y - dlg->m_nVPos) - view->pos();
    };
    struct Case {
        UINT nLayout;
        std::uint32_t nKey;
        int nColumn, nDepth;
    } cases[] = {{ID_VIEW_LAYOUT_COMPACT, 45, 6, 3},
                 {ID_VIEW_LAYOUT_COMPACT, 50, 5, 0},
                 {ID_VIEW_LAYOUT_ORDER, 45, 7, 3},
                 {ID_VIEW_LAYOUT_ORDER, 50, 8, 0},
                 {ID_VIEW_LAYOUT_ORDER, 10, 1, 3}};
    for (const Case& c : cases) {
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(c.nLayout, BN_CLICKED), 0);
        dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, std::max(0, 50 * c.nColumn - 150));
        dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, std::max(0, 50 * c.nDepth - 50));
        const QImage before = Canvas().copy();
        Type("7");
        // 12 pixels right of the centre and 10 up: inside the circle of radius 20.
        QTest::mouseClick(view, Qt::LeftButton, {},
                          at(50 * c.nColumn + 12, 50 * (c.nDepth + 1) - 10));
        EXPECT_EQ(KeyBox()->text(), QString::number(c.nKey)) << c.nKey;
        EXPECT_EQ(KeyBox()->selectedText(), QString::number(c.nKey));
        EXPECT_EQ(Canvas().copy(), before);
        // Between the circles: nothing.
        QTest::mouseClick(view, Qt::LeftButton, {},
                          at(50 * c.nColumn + 25, 50 * (c.nDepth + 1) + 25));
        EXPECT_EQ(KeyBox()->text(), QString::number(c.nKey));
    }
    dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, 0);
    dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, 100);
    QTest::mouseDClick(view, Qt::LeftButton, {}, at(50 * 1, 50 * 4));
    EXPECT_EQ(KeyBox()->text(), QStringLiteral("10"));
    EXPECT_EQ(At(50 * 1, 50 * 4 - 14), nodestyle::kHighlightFill) << "found, as Find finds it";

    // Zoomed in and out, the node under the pointer is the one drawn there.
    int nClicked = 0;
    for (const UINT nID : {ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_OUT,
                           ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_OUT}) {
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
        if (dlg->m_dZoom == 1.0)
            continue; // seen above
        double x = 0, y = 0;
        dlg->ViewOrigin(dlg->ViewRectangle(), x, y);
        // 40, in key order at column 6 and depth 2, 8 canvas pixels right of its centre.
        const QPoint client(static_cast<int>(x + dlg->m_dZoom * (50 * 6 + 8)),
                            static_cast<int>(y + dlg->m_dZoom * 50 * 3));
        const RECT rcView = dlg->ViewRectangle();
        if (client.x() < rcView.left || client.x() >= rcView.right || client.y() < rcView.top ||
            client.y() >= rcView.bottom)
            continue; // out of the view at this zoom
        Type("7");
        QTest::mouseClick(view, Qt::LeftButton, {}, client - view->pos());
        EXPECT_EQ(KeyBox()->text(), QStringLiteral("40")) << dlg->m_dZoom;
        ++nClicked;
    }
    EXPECT_GE(nClicked, 3) << "clicked at three zooms at least";
}

} // namespace

namespace {

// Resting on a node, the pointer shows its facts; the picture's menu opened on it names it
// and offers its own commands first, Copy key among them.
TEST_F(PictureTest, ANodeTellsItsFactsAndHasItsMenu) {
    Add({50, 25, 75, 10, 30, 60, 90, 30});
    QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, 0);
    dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, 0);
    // 25 at column 2, depth 1; 30 at column 3, depth 2; 50 at column 3, depth 0.
    const auto client = [&](int nColumn, int nDepth) {
        return POINT{118 + 50 * nColumn + 5 - dlg->m_nHPos,
                     22 + 50 * (nDepth + 1) - 5 - dlg->m_nVPos};
    };
    const CWnd& wnd = *dlg;
    EXPECT_EQ(
        wnd.GetToolTipAt(client(2, 1)),
        CP1251("Ключ 25: количество 1, глубина 1; поддерево: высота 2, узлов 3; родитель 50"));
    EXPECT_EQ(
        wnd.GetToolTipAt(client(3, 2)),
        CP1251("Ключ 30: количество 2, глубина 2; поддерево: высота 1, узлов 1; родитель 25"));
    EXPECT_EQ(wnd.GetToolTipAt(client(3, 0)),
              CP1251("Ключ 50: количество 1, глубина 0; поддерево: высота 3, узлов 7; это корень"));
    EXPECT_EQ(wnd.GetToolTipAt(POINT{client(2, 1).x + 25, client(2, 1).y + 25}), "");

    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                texts << action->text();
                if (action->text() == QString::fromUtf8("Копировать ключ"))
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QApplication::clipboard()->clear();
    const POINT at = client(2, 1);
    const QPoint local = QPoint(at.x, at.y) - view->pos();
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, view->mapToGlobal(local));
    QApplication::sendEvent(view, &event);
    ASSERT_GE(texts.size(), 5);
    EXPECT_EQ(texts.mid(0, 5),
              (QStringList{QString::fromUtf8("Узел 25"), QString::fromUtf8("Найти этот узел"),
                           QString::fromUtf8("Удалить этот ключ"),
                           QString::fromUtf8("Копировать ключ"), QString()}));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("25"));
}

} // namespace

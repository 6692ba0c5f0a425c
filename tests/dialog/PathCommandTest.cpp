/*
 * Drives the dialog's Solve and delete-selected buttons and checks the path marks in the tree, the
 * pixels on the canvas and the caption. Solve either marks and draws a path or shows a message
 * box; delete-selected then works on the nodes still marked. Marks and pixels are checked apart,
 * because the canvas changes only when something redraws it.
 */
#include "dialog/DialogFixture.h"

using treecheck::KeysMarked;
using treecheck::Shape;
using Keys = std::vector<std::uint32_t>;

namespace {

// Fill colours of a plain node and a path node. A node's centre is at x = 50 * column, y = 50 *
// (depth + 1), and the tests probe 14 pixels above it, inside the circle of radius 20.
constexpr COLORREF kGrey = nodestyle::kCanvas, kPath = nodestyle::kPathFill;

class PathCommandTest : public DialogTest {
protected:
    // Solve, closing its message box if it shows one; returns whether it did.
    bool Solve() {
        BoxSeen seen;
        // The closer is set up before the click, since a modal box would hold the click until it
        // is closed.
        CloseNextMessageBox(seen);
        Click(IDC_SOLVE);
        if (seen.shown) {
            EXPECT_EQ(seen.text,
                      QString::fromUtf8("Похоже, ничего не найдено или нет пути больше 0..."));
            EXPECT_EQ(seen.title, QStringLiteral("treeview"));
            EXPECT_EQ(seen.buttons, 1);
            EXPECT_TRUE(seen.iconless);
            EXPECT_TRUE(seen.ownerPainted);
        }
        return seen.shown;
    }
    Keys Marked() const { return KeysMarked(dlg->m_tree.m_pRoot, MARK_PATH); }
};

TEST_F(PathCommandTest, MessageBoxForFewerThanTwoNodes) {
    EXPECT_TRUE(Solve());
    Add({5});
    EXPECT_TRUE(Solve());
    // A second 5 adds an occurrence, not a node, so there is still no path.
    Add({5});
    dlg->nRootDraws = 0;
    EXPECT_TRUE(Solve());
    EXPECT_EQ(dlg->nRootDraws, 0) << "nothing is redrawn";
    EXPECT_TRUE(Marked().empty());
}

TEST_F(PathCommandTest, SolveMarksAndDrawsThePath) {
    Add({50, 20, 10, 30, 5});
    EXPECT_FALSE(Solve());
    // Two paths of three steps tie here, 5-10-20-30 and 5-10-20-50; the marks expected are the
    // nodes they share.
    EXPECT_EQ(dlg->m_pBest->m_nKey, 20u);
    EXPECT_EQ(dlg->m_nBestLen, 3u);
    EXPECT_EQ(dlg->m_bTie, 1);
    EXPECT_EQ(Marked(), (Keys{5, 10, 20}));
    // 5 sits at column 1, depth 3; 50 at column 4, depth 0.
    EXPECT_EQ(At(50, 200 - 14), kPath);
    EXPECT_EQ(At(200, 50 - 14), kGrey);
    EXPECT_FALSE(Solve());
    EXPECT_EQ(Marked(), (Keys{5, 10, 20})) << "a second Solve gives the same marks";
}

TEST_F(PathCommandTest, DeleteSelectedRemovesOneOccurrenceOfEachMarkedKey) {
    Add({5, 3, 8, 1, 3});
    Solve();
    EXPECT_EQ(Marked(), (Keys{1, 3, 5, 8}));
    Click(IDC_DELETE_MARKED);
    // 1, 5 and 8 had one occurrence each and are gone; 3 had two, so it stays, marked, for the
    // second click.
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "3");
    EXPECT_EQ(Marked(), (Keys{3}));
    EXPECT_EQ(At(50, 36), kPath) << "still drawn as a path node";
    Click(IDC_DELETE_MARKED);
    EXPECT_EQ(dlg->m_tree.m_pRoot, nullptr);
    EXPECT_EQ(Caption(), CaptionText(0, 2));
}

TEST_F(PathCommandTest, HighlightedPathNodeIsNotRemoved) {
    Add({50, 20, 10, 30, 5});
    Solve();
    Command(IDC_FIND, "10");
    Click(IDC_DELETE_MARKED);
    // 5 goes; 20 takes its successor 30; 10, found and so unmarked, stays.
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(30(10,),)");
    // The depth in the caption stays at 3 after deletions, though the tree now reaches only depth
    // 2.
    EXPECT_EQ(Caption(), CaptionText(3, 3));
}

TEST_F(PathCommandTest, DeleteSelectedBeforeSolveRemovesNothingAndRedraws) {
    Click(IDC_DELETE_MARKED);
    EXPECT_TRUE(Invalidated());
    Add({5, 3});
    // Discards the invalidation left by Add, so the last check sees only the click's own.
    Invalidated();
    dlg->nRootDraws = 0;
    Click(IDC_DELETE_MARKED);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "5(3,)");
    EXPECT_EQ(dlg->nRootDraws, 1);
    EXPECT_TRUE(Invalidated());
}

// After Delete takes a solved pair down to one node, that node keeps its path colour on
// screen through a Solve that finds nothing, until the next redraw.
TEST_F(PathCommandTest, LoneNodeKeepsItsColourUntilTheNextRedraw) {
    Add({5, 8});
    Solve();
    Command(IDC_DELETE, "8");
    EXPECT_EQ(At(50, 36), kPath);
    EXPECT_TRUE(Solve());
    EXPECT_EQ(At(50, 36), kPath);
    // Solve has cleared the mark without drawing, so the pixel above still shows the old state.
    EXPECT_TRUE(Marked().empty());
    dlg->Redraw(50, 20);
    EXPECT_EQ(At(50, 36), kGrey);
}

} // namespace

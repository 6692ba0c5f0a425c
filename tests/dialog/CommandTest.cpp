#include "dialog/DialogFixture.h"

#include "files/KeyReading.h"

using treecheck::Shape;

namespace {

constexpr COLORREF kGrey = nodestyle::kCanvas, kHighlight = nodestyle::kHighlightFill;

class CommandTest : public DialogTest {};

struct TypedKey {
    const char* text;
    std::uint32_t key;
    // GoogleTest finds this friend by argument-dependent lookup and names a failing case by its
    // typed text instead of the struct's bytes.
    friend void PrintTo(const TypedKey& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class TypedKeyTest : public DialogTest, public ::testing::WithParamInterface<TypedKey> {};

// What the user types becomes the key that Add inserts.
TEST_P(TypedKeyTest, AddReadsTheKeyBox) {
    Command(IDC_ADD, QString::fromUtf8(GetParam().text));
    ASSERT_NE(dlg->m_tree.m_pRoot, nullptr);
    EXPECT_EQ(dlg->m_tree.m_pRoot->m_nKey, GetParam().key);
}

// Leading blanks are skipped and digits are read up to the first other character; with no digits
// there the key is 0. The largest 32-bit key is accepted, and anything above it reads as 0.
// 4294967296 would also give 0 by wrapping round, but the long row of nines would not, so that
// case tells the two apart.
INSTANTIATE_TEST_SUITE_P(Texts, TypedKeyTest,
                         ::testing::Values(TypedKey{"", 0}, TypedKey{"  17", 17},
                                           TypedKey{"17a", 17}, TypedKey{"a17", 0},
                                           TypedKey{"-5", 0}, TypedKey{"4294967295", 4294967295u},
                                           TypedKey{"4294967296", 0},
                                           TypedKey{"99999999999999999999999", 0},
                                           TypedKey{"key", 0}));

TEST_F(CommandTest, EnterInTheKeyBoxAdds) {
    for (const char* k : {"50", "25", "75"}) {
        QTest::keyClicks(KeyBox(), k); // typed over the selection the last redraw made
        QTest::keyClick(KeyBox(), Qt::Key_Return);
    }
    // Had the second key been appended to the first instead of replacing it, 5025 would be in the
    // tree.
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(25,75)");
}

// A tree holding as many keys as a tree file is read with takes no more: Add says so and
// changes nothing, so that every tree the window keeps opens again. (The count is set here as
// a tree of a hundred million keys would have it.)
TEST_F(CommandTest, AddStopsAtTheKeysATreeFileTakes) {
    Add({5, 3});
    dlg->m_tree.m_nKeys = kMaxKeysRead;
    BoxSeen seen;
    CloseNextMessageBox(seen);
    Command(IDC_ADD, "7");
    EXPECT_TRUE(seen.shown);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("100000000"))) << seen.text.toStdString();
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "5(3,)");
    EXPECT_EQ(dlg->m_tree.m_nKeys, kMaxKeysRead);
    dlg->m_tree.m_nKeys = kMaxKeysRead - 1;
    Command(IDC_ADD, "7");
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "5(3,7)");
    dlg->m_tree.m_nKeys = 3; // as the tree has them, for the checks at the end
}

TEST_F(CommandTest, AddOfAPresentKeyCountsAndHighlights) {
    Add({50, 25, 75});
    // Zeroed after the three adds of the set-up, so the single draw expected below belongs to the
    // repeated 25.
    dlg->nRootDraws = 0;
    Add({25});
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(25*2,75)");
    // The caption counts nodes, not adds: four adds leave three elements.
    EXPECT_EQ(Caption(), CaptionText(3, 1));
    EXPECT_EQ(dlg->nRootDraws, 1);
    // Nodes stand 50 pixels apart, across in key order and down by level, so 25, the first of
    // three keys and one level below the root, is sampled at (50, 86).
    EXPECT_EQ(At(50, 86), kHighlight);
    // The highlight lasts for one drawing: the canvas still shows it, but the node's mark is
    // already cleared.
    EXPECT_EQ(dlg->m_tree.m_pRoot->m_pSmaller->m_pInfo->nMark, MARK_NONE);
}

TEST_F(CommandTest, FindHighlightsOnceAndIgnoresAbsentKeys) {
    Command(IDC_FIND, "5"); // empty tree: nothing at all
    EXPECT_FALSE(Invalidated());
    Add({50, 25, 75});
    // Called to clear what the adds left behind, so that the next check sees only what Find does.
    Invalidated();
    dlg->nRootDraws = 0;
    Command(IDC_FIND, "26");
    EXPECT_EQ(dlg->nRootDraws, 0);
    EXPECT_FALSE(Invalidated());
    Command(IDC_FIND, "50");
    EXPECT_EQ(dlg->nRootDraws, 1);
    EXPECT_TRUE(Invalidated());
    EXPECT_EQ(At(100, 36), kHighlight);
    EXPECT_EQ(At(150, 86), kGrey);
    dlg->Redraw(50, 20);
    EXPECT_EQ(At(100, 36), kGrey);
}

// Find or Add of a path node highlights it, and it leaves the marked path.
TEST_F(CommandTest, HighlightReplacesThePathMark) {
    Add({5, 8});
    dlg->m_tree.m_pRoot->m_pInfo->nMark = MARK_PATH;
    Command(IDC_FIND, "5");
    EXPECT_EQ(At(50, 36), kHighlight);
    EXPECT_EQ(dlg->m_tree.m_pRoot->m_pInfo->nMark, MARK_NONE);
}

TEST_F(CommandTest, DeleteRedrawsOnlyWhenAKeyLeaves) {
    // The second 25 gives that node a count of 2, so the first delete below only lowers the count
    // and the next one removes the node.
    Add({50, 25, 75, 25});
    Invalidated();
    dlg->nRootDraws = 0;
    Command(IDC_DELETE, "25");
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(25,75)");
    EXPECT_EQ(dlg->nRootDraws, 0);
    EXPECT_FALSE(Invalidated());
    Command(IDC_DELETE, "99");
    EXPECT_FALSE(Invalidated());
    Command(IDC_DELETE, "25");
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(,75)");
    EXPECT_EQ(dlg->nRootDraws, 1);
    EXPECT_TRUE(Invalidated());
    EXPECT_EQ(At(50, 100), kGrey) << "the node is gone from the picture";
}

TEST_F(CommandTest, DeleteOfTheRoot) {
    Add({50, 25, 75, 60});
    CTreeNode* pRoot = dlg->m_tree.m_pRoot;
    Command(IDC_DELETE, "50");
    // The root node has two children, so it stays and takes over 60, the smallest key on its
    // greater side.
    EXPECT_EQ(dlg->m_tree.m_pRoot, pRoot);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "60(25,75)");
    Command(IDC_DELETE, "60");
    Command(IDC_DELETE, "75");
    Command(IDC_DELETE, "25");
    EXPECT_EQ(dlg->m_tree.m_pRoot, nullptr);
    // The depth shown is a high-water mark: it reached 2 with 60 under 75, and emptying the tree
    // does not lower it.
    EXPECT_EQ(Caption(), CaptionText(0, 2));
}

TEST_F(CommandTest, EmptyKeyBoxIsKeyZero) {
    Command(IDC_ADD, "");
    Command(IDC_ADD, "");
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "0*2");
    // Text without digits is key 0 for Delete too, so the count falls from 2 to 1.
    Command(IDC_DELETE, "x");
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "0");
}

TEST_F(CommandTest, ExitEnds) {
    Click(IDCANCEL);
    EXPECT_TRUE(dlg->HasEnded());
    EXPECT_EQ(dlg->GetEndResult(), IDCANCEL);
}

// The program's own start: a modal run that shows the empty tree's caption before it is
// first shown, with the focus in the key box, ended by Escape.
TEST(ProgramRun, RunsModallyAndEndsOnEscape) {
    CMainDlg dlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                 dialogshape::kScrollView, nullptr);
    QString caption;
    bool bFocus = false;
    // DoModal returns only when the dialog ends, so this is queued beforehand and runs inside its
    // event loop. Caption and focus are read before the 7 is typed, because adding it changes the
    // element count.
    QTimer::singleShot(0, [&] {
        QWidget* host = probe::Widget(dlg);
        caption = probe::FrameTitle(dlg, IDC_VIEW);
        bFocus = host->focusWidget() == probe::Widget<QLineEdit>(dlg, IDC_KEY);
        auto* edit = probe::Widget<QLineEdit>(dlg, IDC_KEY);
        QTest::keyClicks(edit, "7");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(host, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, QString::fromUtf8("Просмотр дерева ( элементов: 0, глубина 0)"));
    EXPECT_TRUE(bFocus);
    // The tree belongs to the dialog object, not its window, so the 7 is still there after the
    // run.
    EXPECT_EQ(dlg.m_tree.m_nNodes, 1u);
    EXPECT_EQ(dlg.m_wndGroup.m_hWnd, nullptr) << "the controls went with the window";
}

TEST(ProgramRun, WithoutScrollViewHidesTheBars) {
    CMainDlg dlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack, 0, nullptr);
    ASSERT_TRUE(dlg.Create(IDD_MAIN));
    EXPECT_TRUE(probe::Widget(dlg.m_wndHScroll)->isHidden());
    EXPECT_TRUE(probe::Widget(dlg.m_wndVScroll)->isHidden());
    EXPECT_FALSE(probe::Widget(dlg)->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(dlg.m_bmpCanvas.m_hObject, nullptr);
}

TEST(ProgramRun, NeverRunDialogMakesNoCanvas) {
    // The inner block destroys the dialog before the second count, so a GDI object it left behind
    // would show as a difference.
    const int live = probe::LiveGdiObjects();
    {
        CMainDlg dlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                     dialogshape::kScrollView, nullptr);
        EXPECT_EQ(dlg.m_bmpCanvas.m_hObject, nullptr);
        EXPECT_EQ(dlg.m_dcCanvas.m_hDC, nullptr);
    }
    EXPECT_EQ(probe::LiveGdiObjects(), live);
}

} // namespace

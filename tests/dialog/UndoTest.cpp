#include "dialog/DialogFixture.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <functional>
#include <random>
#include <vector>

using treecheck::Shape;

namespace {

// What the user sees and the undo must give back: the tree with its counts and marks, the
// depth mark, the caption and the canvas.
struct Seen {
    std::string tree;
    UINT nMaxDepth;
    QString caption;
    QImage canvas;
    bool operator==(const Seen&) const = default;
};

class UndoTest : public DialogTest {
protected:
    Seen Look() const {
        return {Shape(dlg->m_tree.m_pRoot, true), dlg->m_tree.m_nMaxDepth, Caption(),
                Canvas().copy()};
    }
    // Solve, closing the message box a tree of fewer than two nodes gives.
    void Solve() {
        BoxSeen seen;
        CloseNextMessageBox(seen);
        Click(IDC_SOLVE);
    }
    void Undo() { QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
};

// A seeded random run of every command over few keys, so that repeats, deletes of doubled
// keys and of path nodes happen, against a model that keeps what the window showed before
// and after each command that changed the tree.
TEST_F(UndoTest, RandomCommandsAgainstAModel) {
    struct Step {
        Seen before, after;
    };
    std::vector<Step> steps;
    std::size_t nDone = 0;
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> command(0, 10), key(0, 9);
    int nUndone = 0, nRedone = 0, nEnds = 0;
    for (int i = 0; i < 400; ++i) {
        const int c = command(random);
        if (c >= 7) {
            const bool bUndo = c <= 8;
            const bool bCan = bUndo ? nDone > 0 : nDone < steps.size();
            const Seen old = Look();
            bUndo ? Undo() : Redo();
            if (!bCan) {
                ++nEnds;
                EXPECT_EQ(Look(), old)
                    << "step " << i << ": nothing to " << (bUndo ? "undo" : "redo");
                continue;
            }
            const Seen& expected = bUndo ? steps[--nDone].before : steps[nDone++].after;
            (bUndo ? nUndone : nRedone)++;
            ASSERT_EQ(Look(), expected) << "step " << i << (bUndo ? ": undo" : ": redo");
            continue;
        }
        const Seen before = Look();
        switch (c) {
        case 0:
        case 1:
            Command(IDC_ADD, QString::number(key(random)));
            break;
        case 2:
        case 3:
            Command(IDC_DELETE, QString::number(key(random)));
            break;
        case 4:
            Command(IDC_FIND, QString::number(key(random)));
            continue; // never a step
        case 5:
            Solve();
            break;
        default:
            Click(IDC_DELETE_MARKED);
            break;
        }
        const Seen after = Look();
        if (after.tree == before.tree)
            continue;
        steps.resize(nDone);
        steps.push_back({before, after});
        nDone = steps.size();
    }
    EXPECT_GT(nUndone, 40);
    EXPECT_GT(nRedone, 10);
    EXPECT_GT(steps.size(), 5u);
    EXPECT_GT(nEnds, 5);
}

// Add and Delete keep their steps from the nodes they changed, found in the walk's order: on
// trees of some depth, where a removal moves a key from far down, each undoes and redoes to
// exactly what the window showed, path marks and repeated keys included.
TEST_F(UndoTest, AddAndDeleteUndoExactlyOnDeeperTrees) {
    std::mt19937 random(77);
    std::uniform_int_distribution<int> key(0, 99);
    for (int i = 0; i < 60; ++i)
        Command(IDC_ADD, QString::number(key(random)));
    Solve();
    for (int i = 0; i < 150; ++i) {
        const Seen before = Look();
        Command(random() % 2 == 0 ? IDC_ADD : IDC_DELETE, QString::number(key(random)));
        const Seen after = Look();
        if (after.tree == before.tree)
            continue;
        Undo();
        ASSERT_EQ(Look(), before) << "step " << i << ": undo";
        Redo();
        ASSERT_EQ(Look(), after) << "step " << i << ": redo";
    }
}

// The undo's redraw lights the node the picture showed lit before the command, once.
TEST_F(UndoTest, UndoLightsTheNodeLitBefore) {
    Add({50, 25});
    const QImage withTwentyFiveLit = Canvas().copy();
    Add({75});
    Undo();
    EXPECT_EQ(Canvas().copy(), withTwentyFiveLit);
    dlg->Redraw(50, 20);
    EXPECT_EQ(At(50, 86), nodestyle::kCanvas) << "lit for one redraw only";
    Redo();
    EXPECT_EQ(At(150, 86), nodestyle::kHighlightFill);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(25,75)");
}

// Ctrl+N empties the tree as one step, its depth mark at 0 and the title without a file, as
// in a new window; Ctrl+Z gives the tree back whole, with its depth mark; an empty tree makes
// no step.
TEST_F(UndoTest, NewTreeAndItsUndo) {
    Add({50, 25, 75, 10, 5});
    Command(IDC_DELETE, "5");
    Solve();
    const std::string shape = Shape(dlg->m_tree.m_pRoot, true);
    const QString title = Host()->windowTitle();
    Host()->setWindowTitle(QStringLiteral("tree.keys — ") + title);
    const std::size_t nSteps = dlg->m_history.Steps();
    QTest::keyClick(KeyBox(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dlg->m_tree.m_pRoot, nullptr);
    EXPECT_EQ(dlg->m_tree.m_nMaxDepth, 0u);
    EXPECT_EQ(Caption(), CaptionText(0, 0));
    EXPECT_EQ(Host()->windowTitle(), title);
    EXPECT_EQ(dlg->m_history.Steps(), nSteps + 1);
    QTest::keyClick(KeyBox(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(dlg->m_history.Steps(), nSteps + 1) << "an empty tree made empty is no step";
    Undo();
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot, true), shape);
    EXPECT_EQ(Caption(), CaptionText(4, 3));
    Redo();
    EXPECT_EQ(dlg->m_tree.m_pRoot, nullptr);
}

// Commands that change nothing leave the history as it was; a doubled key's delete counts.
TEST_F(UndoTest, OnlyChangesAreSteps) {
    Solve(); // an empty tree
    Add({5});
    Solve();
    Command(IDC_DELETE, "7");
    Click(IDC_DELETE_MARKED);
    EXPECT_EQ(dlg->m_history.Steps(), 1u);
    Add({5, 9});
    Solve();
    Solve(); // the same marks again
    Command(IDC_DELETE, "5");
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "5(,9)");
    EXPECT_EQ(dlg->m_history.Steps(), 5u);
    Undo();
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "5*2(,9)");
}

// A new command after an undo drops what was undone.
TEST_F(UndoTest, NewCommandDropsTheRedo) {
    Add({1, 2, 3});
    Undo();
    Undo();
    Add({7});
    Redo();
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "1(,7)");
    EXPECT_FALSE(dlg->m_history.CanRedo());
}

// Ctrl+Y redoes too; in the key box the keys undo the tree, not the text.
TEST_F(UndoTest, KeysWorkFromTheKeyBox) {
    Add({4, 6});
    QTest::keyClicks(KeyBox(), "123");
    Undo();
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "4");
    EXPECT_EQ(KeyBox()->text(), "123");
    QTest::keyClick(KeyBox(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "4(,6)");
    EXPECT_TRUE(KeyBox()->isUndoAvailable()) << "the box keeps its own text undo";
}

// A listener hears what an undo did before the keys.
// After Solve, a screen reader hears the path in words, until the next command.
TEST_F(UndoTest, ScreenReaderHearsThePathAfterSolve) {
    QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(iface, nullptr);
    Add({50, 25, 75, 10, 30, 60, 90});
    Solve();
    EXPECT_TRUE(iface->text(QAccessible::Description)
                    .startsWith(QString::fromUtf8("Самый длинный путь: длина 4, от 10 до 60, "
                                                  "поворот в 50. 10, 25 путь")))
        << iface->text(QAccessible::Description).toStdString();
    Add({5});
    EXPECT_FALSE(iface->text(QAccessible::Description).contains(QString::fromUtf8("длина")));
}

TEST_F(UndoTest, ScreenReaderHearsTheUndo) {
    QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(iface, nullptr);
    Add({4, 6});
    Undo();
    EXPECT_EQ(iface->text(QAccessible::Description),
              QString::fromUtf8("Отменено: добавление 6. 4"));
    Redo();
    EXPECT_EQ(iface->text(QAccessible::Description),
              QString::fromUtf8("Повторено: добавление 6. 4, 6"));
    Add({5});
    EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8("4, 5, 6"));
}

// A thousand keys typed one by one keep a history the size of their changes (64 bytes a
// step: the node added, kept in the step's own record, and its text as a format and a key),
// not a thousand trees (12 MB).
TEST_F(UndoTest, HistoryIsTheSizeOfTheChanges) {
    std::mt19937 random(38);
    for (int i = 0; i < 1000; ++i) {
        dlg->SetDlgItemTextA(IDC_KEY, std::to_string(random()).c_str());
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(IDC_ADD, BN_CLICKED), 0);
    }
    EXPECT_EQ(dlg->m_history.Steps(), 1000u);
    RecordProperty("HistoryBytesAfter1000Adds", static_cast<int>(dlg->m_history.Bytes()));
    EXPECT_LE(dlg->m_history.Bytes(), 64u * 1024);
}

} // namespace

namespace {

// Add keys: a bad token is named with its place and nothing is added, the text staying for
// mending; mended, the keys go in as one step to undo, the last one lit.
TEST_F(DialogTest, AddKeysAddsThemAsOneStep) {
    Add({50});
    const std::size_t nSteps = dlg->m_history.Steps();
    QString said;
    int nTries = 0;
    std::function<void()> answer = [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (shown == nullptr) {
            QTimer::singleShot(10, answer);
            return;
        }
        auto* edit = shown->findChild<QPlainTextEdit*>();
        auto* buttons = shown->findChild<QDialogButtonBox*>();
        if (nTries++ == 0) {
            edit->setPlainText(QStringLiteral("30, 70\n20 4x0 60"));
            buttons->button(QDialogButtonBox::Ok)->click();
            for (QLabel* label : shown->findChildren<QLabel*>())
                if (label->isVisibleTo(shown) && label->text().contains(QStringLiteral("4x0")))
                    said = label->text();
            EXPECT_EQ(edit->toPlainText(), QStringLiteral("30, 70\n20 4x0 60")) << "kept";
            edit->setPlainText(QStringLiteral("30, 70\n20 40 60"));
        }
        buttons->button(QDialogButtonBox::Ok)->click();
    };
    QTimer::singleShot(10, answer);
    QTest::keyClick(KeyBox(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(said, QString::fromUtf8("Слово 4 (строка 2) «4x0» — не ключ: ключ — число от 0 до "
                                      "4294967295. Ничего не добавлено."));
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(30(20,40),70(60,))");
    EXPECT_EQ(dlg->m_history.Steps(), nSteps + 1);
    EXPECT_TRUE(dlg->m_bLit && dlg->m_nLitKey == 60) << "the last is lit";
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50");
}

} // namespace

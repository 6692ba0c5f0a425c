#include "dialog/DialogFixture.h"
#include "facts/ExampleTrees.h"

#include "window/FactsText.h"

#include "tree/TreeSnapshot.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <numeric>

using treecheck::Shape;

namespace {

// The tree's facts window and the walks, in the real dialog.
class FactsTest : public DialogTest {
protected:
    // The facts window, once open.
    QWidget* Window() const {
        for (QPlainTextEdit* edit : Host()->findChildren<QPlainTextEdit*>())
            if (edit->window() != Host() && edit->window()->isVisible())
                return edit->window();
        return nullptr;
    }
    QString Text() const {
        QWidget* w = Window();
        return w ? w->findChild<QPlainTextEdit*>()->toPlainText() : QString();
    }
    QString FirstLine() const { return Text().section(u'\n', 0, 0); }
};

const std::initializer_list<unsigned> kExample = {50, 25, 75, 10, 30, 60, 90};

// The facts and the help windows open beside the dialog, on its screen and clear of it; their
// lines wrap at their width; the program's keys work inside them as in the dialog, and Esc
// closes the one it is pressed in.
TEST_F(FactsTest, WindowsBesideTheDialogTakeItsKeys) {
    Add(kExample);
    Host()->move(100, 100);
    QTest::keyClick(KeyBox(), Qt::Key_F2);
    QWidget* facts = Window();
    ASSERT_NE(facts, nullptr);
    const QRect screen = Host()->screen()->availableGeometry();
    EXPECT_FALSE(facts->frameGeometry().intersects(Host()->frameGeometry()));
    EXPECT_TRUE(screen.contains(facts->frameGeometry()));
    auto* text = facts->findChild<QPlainTextEdit*>();
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    // F1 in the facts window opens the help, beside the dialog too.
    QTest::keyClick(text, Qt::Key_F1);
    QWidget* help = nullptr;
    for (QPlainTextEdit* edit : Host()->findChildren<QPlainTextEdit*>())
        if (edit->window() != facts && edit->window() != Host() && edit->window()->isVisible())
            help = edit->window();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->frameGeometry().intersects(Host()->frameGeometry()));
    EXPECT_TRUE(screen.contains(help->frameGeometry()));
    QTest::keyClick(help->findChild<QPlainTextEdit*>(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(Host()->isVisible()) << "Esc there closes that window, not the program";

    // Ctrl+T there turns the steps on; F2 there closes the facts.
    QTest::keyClick(text, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(dlg->m_bShowSteps);
    QTest::keyClick(text, Qt::Key_F2);
    EXPECT_EQ(Window(), nullptr);
}

// F2 opens and closes the window, from anywhere in the dialog; it tells the facts of the
// tree and of the key typed.
TEST_F(FactsTest, F2OpensTheFacts) {
    Add(kExample);
    Type("30");
    QTest::keyClick(Button(IDC_SOLVE), Qt::Key_F2);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->windowTitle(), QString::fromUtf8("Сведения о дереве"));
    const QString text = Text();
    for (const char* line :
         {"Узлов: 7, ключей с повторами: 7",
          "Глубина в подписи (наибольшая, какая была): 2; высота дерева сейчас: 2",
          "Наименьший ключ: 10; наибольший: 90",
          "Ключ 30 в дереве, количество 1; предшественник: 25, преемник: 50",
          "Симметричный обход (по возрастанию): 10, 25, 30, 50, 60, 75, 90",
          "Прямой обход (порядок файла дерева): 50, 25, 10, 30, 75, 60, 90",
          "Обратный обход: 10, 30, 25, 60, 90, 75, 50", "  1: 25, 75",
          "Самый длинный путь: длина 4, от 10 до 60, поворот в 50",
          "Ключи пути: 10, 25, 50, 75, 60", "«Решить» отмечает: 25, 50, 75 (не весь путь"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    QTest::keyClick(KeyBox(), Qt::Key_F2);
    EXPECT_EQ(Window(), nullptr);
}

// The window follows every change of the tree at once: Add, Delete, Solve, Undo and Open;
// Copy puts the whole text on the clipboard.
TEST_F(FactsTest, FollowsEveryChangeAndCopies) {
    Add({5, 3});
    QTest::keyClick(KeyBox(), Qt::Key_F2);
    EXPECT_EQ(FirstLine(), QString::fromUtf8("Узлов: 2, ключей с повторами: 2"));
    Add({3});
    EXPECT_EQ(FirstLine(), QString::fromUtf8("Узлов: 2, ключей с повторами: 3"));
    Command(IDC_DELETE, "5");
    EXPECT_EQ(FirstLine(), QString::fromUtf8("Узлов: 1, ключей с повторами: 2"));
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(FirstLine(), QString::fromUtf8("Узлов: 2, ключей с повторами: 3"));
    Click(IDC_SOLVE);
    EXPECT_TRUE(Text().contains(QString::fromUtf8("«Решить» отмечает: 3, 5")));
    QTemporaryDir folder;
    const QString file = folder.filePath("t.keys");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("8\n4\n9\n1\n");
    out.close();
    dlg->OpenTree(file.toStdString());
    EXPECT_EQ(FirstLine(), QString::fromUtf8("Узлов: 4, ключей с повторами: 4"));
    Window()->findChild<QPushButton*>()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromStdU16String(
                  cp1251::Decode(FactsText(dlg->m_tree, dlg->GetDlgItemInt(IDC_KEY, nullptr, FALSE),
                                           static_cast<std::size_t>(-1)))));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Text());
}

// A walk with steps on lights its nodes in its order, told with the keys visited so far;
// with steps off its list is shown in the facts window. Neither changes the tree or makes
// a step to undo.
TEST_F(FactsTest, WalksPlayAsStepsOrShowTheirList) {
    Add(kExample);
    const std::string shape = Shape(dlg->m_tree.m_pRoot, true);
    const std::size_t nSteps = dlg->m_history.Steps();
    dlg->m_bShowSteps = TRUE;
    dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_WALK_LEVELS, BN_CLICKED), 0);
    std::vector<std::uint32_t> lit;
    for (const steps::Step& step : dlg->m_steps.arrSteps)
        lit.push_back(step.nNode);
    EXPECT_EQ(lit, (std::vector<std::uint32_t>{50, 25, 75, 10, 30, 60, 90}));
    QTest::keyClick(KeyBox(), Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(KeyBox(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 3 из 7: 75 (пройдено: 50, 25, 75)"));
    QTest::keyClick(KeyBox(), Qt::Key_End, Qt::AltModifier);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot, true), shape);
    EXPECT_EQ(dlg->m_history.Steps(), nSteps);

    dlg->m_bShowSteps = FALSE;
    dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_WALK_INORDER, BN_CLICKED), 0);
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(Text().contains(
        QString::fromUtf8("Симметричный обход (по возрастанию): 10, 25, 30, 50, 60, 75, 90")));
    EXPECT_EQ(dlg->m_history.Steps(), nSteps);
}

// A tree larger than the lists: each shows its first thousand keys and how many more.
TEST_F(FactsTest, LongListsSayHowManyMore) {
    for (std::uint32_t k = 0; k < 2500; ++k)
        dlg->m_tree.Insert(k * 7919u % 10007u);
    dlg->Redraw(50, 20);
    QTest::keyClick(KeyBox(), Qt::Key_F2);
    EXPECT_EQ(Text().count(QString::fromUtf8(" … и ещё 1500")), 4) << Text().toStdString();
}

// Each example tree replaces the tree as one step to undo.
TEST_F(FactsTest, ExamplesAreOneStepEach) {
    Add({1});
    const std::size_t nSteps = dlg->m_history.Steps();
    const std::pair<int, const char*> examples[] = {
        {ID_EXAMPLE_WORKED, "50(25(10,30),75(60,90))"},
        {ID_EXAMPLE_CHAIN, "1(,2(,3(,4(,5(,6(,7(,8(,9(,10)))))))))"},
        {ID_EXAMPLE_FULL, "8(4(2(1,3),6(5,7)),12(10(9,11),14(13,15)))"},
    };
    for (const auto& [nID, pszShape] : examples) {
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
        EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), pszShape);
    }
    EXPECT_EQ(dlg->m_history.Steps(), nSteps + 3);
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "1(,2(,3(,4(,5(,6(,7(,8(,9(,10)))))))))");
}

// Answers the next number dialog with the texts, in the order of its boxes: with OK when it
// can be chosen (bOk tells whether it could), else with Cancel.
void AnswerNumbers(std::vector<QString> texts, bool& bOk) {
    QTimer::singleShot(0, [texts = std::move(texts), &bOk] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
        ASSERT_EQ(boxes.size(), static_cast<qsizetype>(texts.size()));
        for (qsizetype i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(texts[static_cast<std::size_t>(i)]);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        bOk = ok->isEnabled();
        (bOk ? ok : buttons->button(QDialogButtonBox::Cancel))->click();
    });
}

// A random tree: as many distinct keys as asked for, none above the largest asked for (or
// the number of keys less one, when that is more), as one step to undo; a number out of its
// range cannot be chosen, and Cancel changes nothing.
TEST_F(FactsTest, RandomTreeOfTheKeysAskedFor) {
    Add({7});
    const auto keys = [&] {
        std::vector<std::uint32_t> out;
        WalkPreOrder(dlg->m_tree.m_pRoot, [&](const CTreeNode* p) {
            EXPECT_EQ(p->m_nCount, 1u);
            out.push_back(p->m_nKey);
        });
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto ask = [&](std::vector<QString> texts) {
        bool bOk = false;
        AnswerNumbers(std::move(texts), bOk);
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_TREE_RANDOM, BN_CLICKED), 0);
        return bOk;
    };
    ASSERT_TRUE(ask({"20", "30", ""}));
    std::vector<std::uint32_t> got = keys();
    EXPECT_EQ(got.size(), 20u);
    EXPECT_LE(got.back(), 30u);
    EXPECT_EQ(std::adjacent_find(got.begin(), got.end()), got.end());

    ASSERT_TRUE(ask({"20", "5", ""}));
    got = keys();
    std::vector<std::uint32_t> all(20);
    std::iota(all.begin(), all.end(), 0u);
    EXPECT_EQ(got, all) << "20 distinct keys up to 19";

    const std::string shape = Shape(dlg->m_tree.m_pRoot);
    for (const auto& texts : std::vector<std::vector<QString>>{{"0", "99", ""},
                                                               {"1000001", "99", ""},
                                                               {"abc", "99", ""},
                                                               {"5", "4294967296", ""},
                                                               {"5", "99", "x"},
                                                               {"5", "99", "4294967296"}})
        EXPECT_FALSE(ask(texts)) << texts[0].toStdString() << " " << texts[1].toStdString();
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), shape);

    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "7");
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(keys().size(), 20u);
    EXPECT_LE(keys().back(), 30u) << "redone from the step's own keys";

    // A tree far larger than the canvas starts with its root in view, as an opened one does.
    dlg->Scroll(WM_HSCROLL, SB_PAGERIGHT);
    ASSERT_TRUE(ask({"2000", "4000000000", ""}));
    const RECT rcView = dlg->ViewRectangle();
    EXPECT_GE(dlg->m_ptRoot.x, dlg->m_nHPos);
    EXPECT_LE(dlg->m_ptRoot.x, dlg->m_nHPos + (rcView.right - rcView.left));
    EXPECT_EQ(dlg->m_nVPos, 0);

    // A seed makes the same tree each time, the tree --random 20 --seed 7 makes, and the
    // title names the seed; left empty, the title names the one it chose.
    ASSERT_TRUE(ask({"20", "99", "7"}));
    const std::string seeded = Shape(dlg->m_tree.m_pRoot);
    CDisplayTree wanted;
    for (const std::uint32_t k : facts::RandomKeys(20, 99, 7))
        wanted.Insert(k);
    EXPECT_EQ(seeded, Shape(wanted.m_pRoot));
    EXPECT_TRUE(Host()->windowTitle().contains(QString::fromUtf8("зерно 7")))
        << Host()->windowTitle().toStdString();
    ASSERT_TRUE(ask({"20", "99", "7"}));
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), seeded);
    ASSERT_TRUE(ask({"20", "99", ""}));
    EXPECT_TRUE(Host()->windowTitle().contains(QString::fromUtf8("зерно ")));
}

} // namespace

#include "dialog/DialogFixture.h"

#include "platform/qt/Translation.h"
#include <QClipboard>

#include <QProcess>

namespace {

// A run of the program's dialog under an environment, and what it shows.
struct LanguageCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> env;
    const char* option; // as --lang gives it, or ""
    bool bEnglish;
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
};

// The comparison is exact, so order, spacing and the final newline count. A numbered row has a
// control's id, its text with the & mnemonic mark, then a plain name: the text without the mark,
// or a name of its own where the text is empty, as for 1005.
const char* const kRussian = R"(language ru
caption Пример визуализации дерева
1005  | Ключ
1000 &Добавить | Добавить
1002 &Найти | Найти
1001 &Удалить | Удалить
2 &Выход | Выход
1007 &Решить | Решить
1008 Удалить &выд. | Удалить выд.
1003  | Прокрутка по горизонтали
1004  | Прокрутка по вертикали
frame Просмотр дерева ( элементов: 1, глубина 0)
solve Похоже, ничего не найдено или нет пути больше 0...
)";

const char* const kEnglish = R"(language en
caption Tree visualisation example
1005  | Key
1000 &Add | Add
1002 &Find | Find
1001 &Delete | Delete
2 E&xit | Exit
1007 &Solve | Solve
1008 Delete s&el. | Delete sel.
1003  | Horizontal scrolling
1004  | Vertical scrolling
frame Tree view (nodes: 1, depth 0)
solve No path: the tree needs at least two nodes.
)";

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {};

// The locale chooses the window's language as Qt reads it; --lang overrides it both ways.
TEST_P(LanguageTest, LocaleChoosesTheTexts) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The machine's own locale must not decide the result; the rest of the environment stays, and
    // the case "None" runs with all four unset.
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : GetParam().env)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    QProcess probe;
    probe.setProcessEnvironment(env);
    QStringList args;
    // An empty option passes no argument at all, rather than an empty one.
    if (*GetParam().option)
        args << QString::fromLatin1(GetParam().option);
    probe.start(QStringLiteral(TREEVIEW_LANGUAGE_PROBE), args);
    // This is also false if the probe could not start, and the assertion then ends the test before
    // an exit code is read.
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).toStdString(),
              GetParam().bEnglish ? kEnglish : kRussian);
}

// A locale that names no language (C, POSIX or nothing set) expects Russian, while a foreign one
// such as German expects English. LANGUAGE and LC_ALL each outrank LANG.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageTest,
    ::testing::Values(
        LanguageCase{"Russian", {{"LANG", "ru_RU.UTF-8"}}, "", false},
        LanguageCase{"C", {{"LANG", "C"}}, "", false},
        LanguageCase{"CUtf8", {{"LANG", "C.UTF-8"}}, "", false},
        LanguageCase{"POSIX", {{"LC_ALL", "POSIX"}}, "", false},
        LanguageCase{"None", {}, "", false},
        LanguageCase{"English", {{"LANG", "en_US.UTF-8"}}, "", true},
        LanguageCase{"German", {{"LANG", "de_DE.UTF-8"}}, "", true},
        LanguageCase{"LanguageEn", {{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "en"}}, "", true},
        LanguageCase{
            "LcAllRussian", {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}}, "", false},
        LanguageCase{"OverrideEn", {{"LANG", "ru_RU.UTF-8"}}, "en", true},
        LanguageCase{"OverrideRu", {{"LANG", "en_US.UTF-8"}}, "ru", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The dialog in English, in this process.
class EnglishTest : public DialogTest {
protected:
    void SetUp() override {
        // The language has to be loaded before the base class sets the dialog up, and TearDown
        // undoes the two in reverse, so later tests in this process find Russian again.
        LoadTranslations("en");
        DialogTest::SetUp();
    }
    void TearDown() override {
        DialogTest::TearDown();
        LoadTranslations("ru");
    }
};

// Every button's text fits its button at the template's font, as the Russian ones do.
TEST_F(EnglishTest, TextsFitTheirControls) {
    for (const int nID : {IDC_ADD, IDC_FIND, IDC_DELETE, IDCANCEL, IDC_SOLVE, IDC_DELETE_MARKED}) {
        QPushButton* button = Button(nID);
        // The & only marks the mnemonic and takes no width of its own.
        const QString text = QString(button->text()).remove(u'&');
        const int nWidth = button->fontMetrics().horizontalAdvance(text);
        EXPECT_LE(nWidth + 6, button->width()) << text.toStdString();
    }
    EXPECT_EQ(Caption(), QStringLiteral("Tree view (nodes: 0, depth 0)"));
}

// The English mnemonics are the letters as typed: Alt+A adds, Alt+S solves.
TEST_F(EnglishTest, MnemonicsAreTheTypedLetters) {
    KeyBox()->setText("42");
    QTest::keyClick(KeyBox(), Qt::Key_A, Qt::AltModifier);
    // Runs the event loop for a while, so that a click finished by a timer reaches the tree before
    // it is read.
    QTest::qWait(200);
    ASSERT_NE(dlg->m_tree.m_pRoot, nullptr);
    EXPECT_EQ(dlg->m_tree.m_pRoot->m_nKey, 42u);
}

// On a Russian layout the English letters are found by their keys' places: the key of A,
// which types ф there, adds; on a Latin layout a letter no button has is no command.
TEST_F(EnglishTest, MnemonicsByPlaceOnARussianLayout) {
    KeyBox()->setText("42");
    QKeyEvent ef(QEvent::KeyPress, Qt::Key(0x0424), Qt::AltModifier, 38, 0, 0,
                 QString::fromUtf8("ф"));
    QApplication::sendEvent(KeyBox(), &ef);
    QTest::qWait(200);
    ASSERT_NE(dlg->m_tree.m_pRoot, nullptr);
    EXPECT_EQ(dlg->m_tree.m_pRoot->m_nKey, 42u);
    KeyBox()->setText("43");
    QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier, 38, 0, 0, QStringLiteral("q"));
    QApplication::sendEvent(KeyBox(), &q);
    QTest::qWait(200);
    EXPECT_EQ(dlg->m_tree.m_pRoot->m_pGreater, nullptr) << "a Latin q at A's place adds nothing";
}

// Ctrl+Shift+T puts the steps of the command shown on the clipboard, a line a step: its
// number, what happens and the line of the command's listing it carries out, in the window's
// language.
TEST_F(EnglishTest, StepsAreCopiedAsText) {
    for (const unsigned k : {30u, 20u})
        dlg->m_tree.Insert(k);
    dlg->m_bShowSteps = TRUE;
    Command(IDC_ADD, "27");
    QApplication::clipboard()->clear();
    QTest::keyClick(KeyBox(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("1/3\t27 < 30, go left\t3: key < node's key: node := left child\n"
                             "2/3\t27 > 20, go right\t4: key > node's key: node := right child\n"
                             "3/3\t27 is placed as the right child of 20\t6: a new node "
                             "takes the empty place\n"));
}

// The steps tell themselves in English too.
TEST_F(EnglishTest, StepsAreToldInEnglish) {
    for (const unsigned k : {30u, 20u})
        dlg->m_tree.Insert(k);
    dlg->m_bShowSteps = TRUE;
    Command(IDC_ADD, "27");
    EXPECT_EQ(Narration(), QStringLiteral("Step 1 of 3: 27 < 30, go left"));
    QTest::keyClick(KeyBox(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Narration(), QStringLiteral("Step 2 of 3: 27 > 20, go right"));
}

} // namespace

#include "dialog/DialogFixture.h"

#include "files/LastTree.h"
#include "picture/NodeStyle.h"
#include "raster/DrawnPicture.h"
#include "tree/TreeSnapshot.h"

#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <random>
#include <utility>

using treecheck::Shape;

namespace {

// Commands played step by step: frames against the picture of the tree before the command
// with the step's node lit, drawn by a second dialog; the end against the same command with
// steps off.
class StepsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        dlg->m_bShowSteps = TRUE;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::AltModifier) {
        QTest::keyClick(KeyBox(), key, mods);
    }
    // The canvas of a dialog holding the keys, with the node of nLit lit (none: 0) and those
    // of the trail marked as passed.
    static QImage Picture(const std::vector<std::uint32_t>& keys, std::uint32_t nLit,
                          const std::vector<std::uint32_t>& trail = {}) {
        CTestDlg other;
        other.Create(IDD_MAIN);
        for (std::uint32_t k : keys)
            other.m_tree.Insert(k);
        for (std::uint32_t k : trail)
            other.m_tree.Locate(false, other.m_tree.m_pRoot, k)->m_pInfo->nMark = MARK_TRAIL;
        if (CTreeNode* pNode = other.m_tree.Locate(false, other.m_tree.m_pRoot, nLit))
            pNode->m_pInfo->nMark = MARK_HIGHLIGHT;
        other.m_tree.m_pParent = nullptr;
        other.Redraw(50, 20);
        QImage image = probe::Image(other.m_bmpCanvas.m_hObject).copy();
        other.DestroyWindow();
        return image;
    }
    void Load(const std::vector<std::uint32_t>& keys) {
        for (std::uint32_t k : keys)
            dlg->m_tree.Insert(k);
        dlg->Redraw(50, 20);
    }
};

const std::vector<std::uint32_t> kExample = {50, 25, 75, 10, 30, 60, 90};

// What a screen reader is told of the view each time: the step or the caption, as it is then.
std::vector<QString> g_heard;

// What a reader hears first of the view: a step in words, or else the caption.
QString Heard(const CGroupFrame& frame) {
    const QString description = frame.Description();
    if (description.startsWith(QString::fromUtf8("Шаг ")))
        return description.left(description.indexOf(QStringLiteral(". ")));
    return frame.Title();
}

// Records what a screen reader hears while it lives.
class CReaderEar {
public:
    CReaderEar() {
        g_heard.clear();
        CGroupFrame::s_pOnTold = [](const CGroupFrame& frame) { g_heard.push_back(Heard(frame)); };
    }
    ~CReaderEar() { CGroupFrame::s_pOnTold = nullptr; }
    CReaderEar(const CReaderEar&) = delete;
    CReaderEar& operator=(const CReaderEar&) = delete;
    // What was heard since the last call.
    static std::vector<QString> Take() { return std::exchange(g_heard, {}); }
};

// Add plays a frame for each node its search compares, each the tree before with that node
// lit, and ends on the picture Add gives with steps off. The keys step forward and back.
TEST_F(StepsTest, AddPlaysItsSearchAndEndsOnItsOwnPicture) {
    Load(kExample);
    Command(IDC_ADD, "27");
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(25(10,30(27,)),75(60,90))")
        << "the command is carried out at once";
    EXPECT_TRUE(dlg->m_bStepsPlaying);
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 50));
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 1 из 4: 27 < 50, налево"));
    EXPECT_EQ(Caption(), CaptionText(7, 2)) << "the caption counts the nodes drawn";
    Key(Qt::Key_Right);
    EXPECT_FALSE(dlg->m_bStepsPlaying) << "a step by hand pauses";
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 25, {50}));
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 2 из 4: 27 > 25, направо"));
    Key(Qt::Key_Right);
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 30, {50, 25}));
    Key(Qt::Key_Left);
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 25, {50}));
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    std::vector<std::uint32_t> after = kExample;
    after.push_back(27);
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 4 из 4: 27 встаёт левым ребёнком 30"));
    EXPECT_EQ(Canvas().copy(), Picture(after, 27, {50, 25, 30}));
    EXPECT_EQ(Caption(), CaptionText(8, 3));
    Key(Qt::Key_End);
    EXPECT_EQ(Canvas().copy(), Picture(after, 27)) << "the end is the picture without steps";
    EXPECT_EQ(Caption(), CaptionText(8, 3));
    Key(Qt::Key_Home);
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 50)) << "the steps stay until the next command";
}

// Each command, with steps on and off side by side over seeded random commands: after its
// steps end, the tree, the history, the caption and every pixel are the same.
TEST_F(StepsTest, RandomCommandsEndAsWithStepsOff) {
    CTestDlg plain;
    plain.Create(IDD_MAIN);
    std::mt19937 random(36);
    const int ids[] = {IDC_ADD,    IDC_ADD,   IDC_ADD,          IDC_FIND,
                       IDC_DELETE, IDC_SOLVE, IDC_DELETE_MARKED};
    for (int i = 0; i < 150; ++i) {
        const int nID = ids[random() % std::size(ids)];
        const std::string key = std::to_string(random() % 40);
        for (CMainDlg* d : {static_cast<CMainDlg*>(dlg.get()), static_cast<CMainDlg*>(&plain)}) {
            BoxSeen seen;
            CloseNextMessageBox(seen);
            d->SetDlgItemTextA(IDC_KEY, key.c_str());
            d->SendMessageA(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0);
        }
        dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_STEPS_LAST, 1), 0);
        ASSERT_EQ(Shape(dlg->m_tree.m_pRoot, true), Shape(plain.m_tree.m_pRoot, true)) << i;
        ASSERT_EQ(dlg->m_history.Steps(), plain.m_history.Steps()) << i;
        ASSERT_EQ(Caption(), probe::FrameTitle(plain, IDC_VIEW)) << i;
        ASSERT_EQ(Canvas().copy(), probe::Image(plain.m_bmpCanvas.m_hObject).copy()) << i;
    }
    plain.DestroyWindow();
}

// Delete shows the search, the node removed, the walk to the node that takes its place and
// that node, in the tree before; Solve its apex, then its marks one by one.
TEST_F(StepsTest, DeleteAndSolveShowTheirRules) {
    Load(kExample);
    Command(IDC_DELETE, "50");
    const QString said[] = {
        QString::fromUtf8("Шаг 1 из 4: 50 = 50, найден"),
        QString::fromUtf8("Шаг 2 из 4: удаляется узел 50: у него есть правое поддерево, его "
                          "место займёт преемник"),
        QString::fromUtf8("Шаг 3 из 4: ищется узел на его место: 75"),
        QString::fromUtf8("Шаг 4 из 4: преемник 60 копируется в узел 50, а его узел убирается"),
    };
    const std::uint32_t lit[] = {50, 50, 75, 60};
    const std::vector<std::uint32_t> trails[] = {{}, {}, {50}, {50, 75}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Narration(), said[i]);
        EXPECT_EQ(Canvas().copy(), Picture(kExample, lit[i], trails[i])) << i;
        Key(Qt::Key_Right);
    }
    EXPECT_EQ(Caption(), CaptionText(6, 2));

    BoxSeen seen;
    CloseNextMessageBox(seen);
    Click(IDC_SOLVE);
    EXPECT_EQ(Narration(),
              QString::fromUtf8("Шаг 1 из 5: самый длинный путь: длина 4, от 10 до 90, "
                                "поворот в 60"));
    Key(Qt::Key_Right);
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 2 из 5: 60 отмечен на пути (отметки идут к "
                                             "более высокому ребёнку и кончаются, где дети одной "
                                             "высоты, поэтому отмечается только часть пути)"));
    Key(Qt::Key_Right);
    EXPECT_TRUE(Narration().endsWith(QString::fromUtf8("отмечен на пути")))
        << "said once: " << Narration().toStdString();
}

// What Copy, Save and the zoom take of a frame is the frame: its record, made when it is
// asked for after the frame's tree is gone, replays as the canvas the frame drew, not as the
// tree after the command.
TEST_F(StepsTest, AFramesRecordIsTheFrame) {
    Load(kExample);
    Command(IDC_DELETE, "50");
    Key(Qt::Key_Right);
    ASSERT_EQ(Canvas().copy(), Picture(kExample, 50));
    ASSERT_FALSE(dlg->m_dcCanvas.m_hDC->recording->Complete());
    dlg->RecordWholePicture();
    const CDrawnPicture& record = *dlg->m_dcCanvas.m_hDC->recording;
    ASSERT_TRUE(record.Complete());
    QImage replayed(Canvas().size(), QImage::Format_RGB32);
    replayed.fill(record.Background());
    record.Replay(replayed, QPoint(0, 0));
    EXPECT_EQ(replayed, Canvas().copy());
    EXPECT_EQ(replayed, Picture(kExample, 50));
}

// The keys work from anywhere in the dialog; Ctrl+T turns steps off and on, F5 pauses and
// resumes, Alt+Up and Alt+Down change the speed; any other command first ends the steps, and
// Undo gives back the window as it was before the command played.
TEST_F(StepsTest, KeysFromAnywhereAndCommandsEndTheSteps) {
    Load(kExample);
    Command(IDC_FIND, "90");
    QTest::keyClick(Button(IDC_SOLVE), Qt::Key_F5);
    EXPECT_FALSE(dlg->m_bStepsPlaying);
    QTest::keyClick(Button(IDC_SOLVE), Qt::Key_F5);
    EXPECT_TRUE(dlg->m_bStepsPlaying);
    const int nSpeed = dlg->m_nStepSpeed;
    QTest::keyClick(Button(IDC_ADD), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(dlg->m_nStepSpeed, nSpeed + 1);
    QTest::keyClick(Button(IDC_ADD), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(dlg->m_nStepSpeed, nSpeed);
    QTest::keyClick(probe::Widget(*dlg->GetDlgItem(IDC_VIEW)), Qt::Key_End, Qt::AltModifier);
    EXPECT_FALSE(dlg->m_bStepsPlaying);
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 90));

    const QImage before = Canvas().copy();
    Command(IDC_ADD, "95");
    EXPECT_TRUE(dlg->m_bStepsPlaying);
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(dlg->m_bStepsPlaying);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(25(10,30),75(60,90))");
    EXPECT_EQ(Canvas().copy(), before);

    QTest::keyClick(KeyBox(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(dlg->m_bShowSteps);
    Command(IDC_ADD, "95");
    EXPECT_FALSE(dlg->m_bStepsPlaying) << "with steps off nothing plays";
    EXPECT_TRUE(dlg->m_steps.arrSteps.empty());
}

// The steps play by themselves, one a step's time, and end on the command's picture; a
// resize while they play draws the frame shown on the new canvas and goes on.
TEST_F(StepsTest, PlayByThemselvesThroughAResize) {
    Load(kExample);
    dlg->m_nStepSpeed = 4; // a quarter of a second a step
    Command(IDC_FIND, "60");
    Host()->resize(Host()->width() + 40, Host()->height() + 30);
    EXPECT_TRUE(dlg->m_bStepsPlaying);
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 1 из 3: 60 > 50, направо"));
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->m_bStepsPlaying, 5000);
    EXPECT_EQ(Caption(), CaptionText(7, 2));
    EXPECT_EQ(dlg->m_nStepShown, 3u);
}

// Exit while steps play ends them on the command's end, and keeps the tree after the
// command as the last one; a screen reader hears each step before the tree.
TEST_F(StepsTest, ExitDuringPlayingKeepsTheTreeAfterTheCommand) {
    Load(kExample);
    Command(IDC_DELETE, "75");
    ASSERT_TRUE(dlg->m_bStepsPlaying);
    EXPECT_EQ(dlg->GetAccessibleDescription().rfind(dlg->m_strNarration, 0), 0u)
        << dlg->GetAccessibleDescription();
    dlg->m_bKeepsLastTree = TRUE;
    dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_FALSE(dlg->m_bStepsPlaying);
    EXPECT_TRUE(dlg->m_strNarration.empty());
    QFile last(QString::fromStdString(LastTreePath()));
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    EXPECT_EQ(last.readAll(), "50\n25\n10\n30\n90\n60\n");
}

// Open while steps play ends them first; Undo then gives back the window after the command
// that played, its node lit.
TEST_F(StepsTest, OpenDuringPlayingEndsTheStepsFirst) {
    Load(kExample);
    Command(IDC_FIND, "60");
    ASSERT_TRUE(dlg->m_bStepsPlaying);
    QTemporaryDir dir;
    const std::string path = dir.filePath("small.keys").toStdString();
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("5\n3\n");
    file.close();
    ASSERT_TRUE(dlg->OpenTree(path, FALSE));
    EXPECT_FALSE(dlg->m_bStepsPlaying);
    EXPECT_TRUE(dlg->m_steps.arrSteps.empty()) << "no steps of the tree before to walk again";
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "5(3,)");
    EXPECT_EQ(Caption(), CaptionText(2, 1));
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "50(25(10,30),75(60,90))");
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 60));
}

// A screen reader hears steps that play by themselves only at their end; a step taken by
// hand and the step a pause stops on are heard at once. With steps off each command is
// heard once, as before.
TEST_F(StepsTest, AReaderHearsManualStepsPausesAndTheEnd) {
    Load(kExample);
    const CReaderEar ear;
    dlg->m_nStepSpeed = 4; // a quarter of a second a step
    Command(IDC_FIND, "60");
    ASSERT_TRUE(dlg->m_bStepsPlaying);
    EXPECT_TRUE(CReaderEar::Take().empty()) << "the command's own picture is not told";
    QTRY_VERIFY_WITH_TIMEOUT(!dlg->m_bStepsPlaying, 5000);
    EXPECT_EQ(CReaderEar::Take(), std::vector<QString>{CaptionText(7, 2)});

    const QString first = QString::fromUtf8("Шаг 1 из 3: 60 > 50, направо");
    const QString second = QString::fromUtf8("Шаг 2 из 3: 60 < 75, налево");
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    EXPECT_EQ(CReaderEar::Take(), (std::vector<QString>{first, second}));
    Key(Qt::Key_Left);
    EXPECT_EQ(CReaderEar::Take(), std::vector<QString>{first});
    QTest::keyClick(KeyBox(), Qt::Key_F5); // plays on: not told
    EXPECT_TRUE(CReaderEar::Take().empty());
    QTest::keyClick(KeyBox(), Qt::Key_F5); // paused: the step it stopped on
    EXPECT_EQ(CReaderEar::Take(), std::vector<QString>{Narration()});
    Key(Qt::Key_End);
    EXPECT_EQ(CReaderEar::Take(), std::vector<QString>{CaptionText(7, 2)});

    QTest::keyClick(KeyBox(), Qt::Key_T, Qt::ControlModifier);
    Command(IDC_ADD, "95");
    EXPECT_EQ(CReaderEar::Take(), std::vector<QString>{CaptionText(8, 3)});
}

// Ctrl+T by the key's place: under a Cyrillic layout the key of T gives Е, and still turns
// the steps off and on.
TEST_F(StepsTest, CtrlTOnACyrillicLayout) {
    for (const BOOL bAfter : {FALSE, TRUE}) {
        QKeyEvent press(QEvent::KeyPress, static_cast<Qt::Key>(0x0415), Qt::ControlModifier, 28, 0,
                        0, QString());
        QApplication::sendEvent(Button(IDC_FIND), &press);
        EXPECT_EQ(dlg->m_bShowSteps, bAfter);
    }
}

} // namespace

namespace {

// The player as a user meets it: turned on with Ctrl+T, below the picture.
class PlayerTest : public StepsTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Load(kExample);
        m_client = ClientShot();
        m_size = Host()->size();
        QTest::keyClick(KeyBox(), Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(dlg->m_bShowSteps);
    }
    // The window's client area, as the screen shows it.
    QImage ClientShot() const {
        RECT rc;
        dlg->GetClientRect(&rc);
        return Host()
            ->grab(QRect(0, 0, rc.right, rc.bottom))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    void Press(UINT nID) { QTest::mouseClick(Player()->Button(nID), Qt::LeftButton); }
    QImage m_client;
    QSize m_size;
};

// Shown with steps on, the player makes the window taller by its own height; the client
// area keeps its size and its pixels. Steps off, the window is as it was.
TEST_F(PlayerTest, GrowsTheWindowAndLeavesTheClientAsItWas) {
    ASSERT_NE(Player(), nullptr);
    EXPECT_TRUE(Player()->isVisible());
    EXPECT_EQ(Host()->width(), m_size.width());
    EXPECT_EQ(Host()->height(), m_size.height() + Player()->height());
    EXPECT_EQ(Player()->y(), m_size.height());
    EXPECT_EQ(ClientShot(), m_client);
    EXPECT_EQ(Player()->State(), QString::fromUtf8("шагов нет"));
    EXPECT_TRUE(Player()->Listing().isEmpty());
    QTest::keyClick(KeyBox(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(Player()->isVisible());
    EXPECT_EQ(Host()->size(), m_size);
    EXPECT_EQ(ClientShot(), m_client);
}

// Each button does what its key does, and the player says where the steps are: the state,
// the step of all, what it does, and the line of the listing it carries out. The place can
// be dragged to any step; the speed control sets the speed the keys set.
TEST_F(PlayerTest, ButtonsAndControlsDriveTheSteps) {
    Command(IDC_DELETE, "50");
    CPlayerPanel& player = *Player();
    EXPECT_EQ(player.State(), QString::fromUtf8("идёт показ"));
    EXPECT_EQ(player.Listing().size(), 7);
    Press(ID_STEPS_PAUSE);
    EXPECT_FALSE(dlg->m_bStepsPlaying);
    EXPECT_EQ(player.State(), QString::fromUtf8("пауза"));
    EXPECT_EQ(player.Place(), QString::fromUtf8("шаг 1 из 4"));
    EXPECT_EQ(player.Narration(), QString::fromUtf8("50 = 50, найден"));
    EXPECT_EQ(player.LitLine(), 0);
    Press(ID_STEPS_NEXT);
    EXPECT_EQ(player.Place(), QString::fromUtf8("шаг 2 из 4"));
    EXPECT_EQ(player.LitLine(), 4) << "a node with a right subtree: its successor";
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 50));
    Press(ID_STEPS_LAST);
    EXPECT_EQ(player.State(), QString::fromUtf8("готово"));
    EXPECT_EQ(player.Place(), QString::fromUtf8("конец, шагов: 4"));
    EXPECT_EQ(player.LitLine(), -1);
    EXPECT_TRUE(player.Narration().isEmpty());
    EXPECT_EQ(Caption(), CaptionText(6, 2));
    Press(ID_STEPS_BACK);
    EXPECT_EQ(player.Place(), QString::fromUtf8("шаг 4 из 4"));
    EXPECT_EQ(player.LitLine(), 6);
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 60, {50, 75}));
    Press(ID_STEPS_FIRST);
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 50));
    player.PositionControl()->setValue(2); // as a drag moves it
    EXPECT_EQ(dlg->m_nStepShown, 2u);
    EXPECT_EQ(Canvas().copy(), Picture(kExample, 75, {50}));
    player.SpeedControl()->setValue(4);
    EXPECT_EQ(dlg->m_nStepSpeed, 4);
    QTest::keyClick(KeyBox(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(player.SpeedControl()->value(), 3);

    Press(ID_STEPS_LAST);
    Press(ID_STEPS_PAUSE); // at the end: plays again from the first step
    EXPECT_TRUE(dlg->m_bStepsPlaying);
    EXPECT_EQ(dlg->m_nStepShown, 0u);
}

// The buttons are named as the menu items a screen reader knows, their tips name the keys,
// and none of the player takes the keyboard's focus from the dialog's controls.
TEST_F(PlayerTest, ButtonsAreNamedAsTheMenuAndTakeNoFocus) {
    const std::pair<UINT, const char*> buttons[] = {{ID_STEPS_FIRST, "К первому шагу (Alt+Home)"},
                                                    {ID_STEPS_BACK, "Шаг назад (Alt+Left)"},
                                                    {ID_STEPS_PAUSE, "Пауза или продолжить (F5)"},
                                                    {ID_STEPS_NEXT, "Шаг вперёд (Alt+Right)"},
                                                    {ID_STEPS_LAST, "К концу команды (Alt+End)"}};
    for (const auto& [nID, pszTip] : buttons) {
        QToolButton* button = Player()->Button(nID);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(pszTip));
        EXPECT_TRUE(QString::fromUtf8(pszTip).startsWith(button->accessibleName() + " ("));
    }
    for (QWidget* part : Player()->findChildren<QWidget*>())
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus) << part->metaObject()->className();
    Command(IDC_FIND, "30");
    Press(ID_STEPS_PAUSE);
    EXPECT_EQ(QApplication::focusWidget(), Button(IDC_FIND));
}

// The trail: the nodes a search passed keep a colour of their own, apart from the lit node's
// and the path's, and the end is the picture without steps.
TEST_F(PlayerTest, ASearchLeavesATrailOfItsOwnColour) {
    Command(IDC_FIND, "30");
    Press(ID_STEPS_LAST);
    Press(ID_STEPS_BACK);
    const POINT root = dlg->m_ptRoot;
    EXPECT_EQ(At(root.x - 12, root.y), nodestyle::kTrailFill);
    EXPECT_NE(nodestyle::kTrailFill, nodestyle::kHighlightFill);
    EXPECT_NE(nodestyle::kTrailFill, nodestyle::kPathFill);
    Press(ID_STEPS_LAST);
    EXPECT_EQ(At(root.x - 12, root.y), dialogshape::kBack);
}

} // namespace

namespace {

// Add keys with steps on plays each insert in turn, each from the tree that has taken the
// keys before it, and ends on the picture with them all, the last lit.
TEST_F(StepsTest, AddKeysPlaysEachInsertInTurn) {
    Load(kExample);
    dlg->AddKeys({27, 27, 95});
    ASSERT_EQ(dlg->m_steps.arrSteps.size(), 13u) << "4 for 27, 5 for 27 again, 4 for 95";
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 4 из 13: 27 встаёт левым ребёнком 30"));
    std::vector<std::uint32_t> with27 = kExample;
    with27.push_back(27);
    Key(Qt::Key_Right);
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 5 из 13: 27 < 50, налево"));
    EXPECT_EQ(Canvas().copy(), Picture(with27, 50)) << "the tree has taken the first 27";
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Right);
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 9 из 13: 27 посчитан ещё раз (теперь 2)"));
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Right);
    EXPECT_EQ(Narration(), QString::fromUtf8("Шаг 13 из 13: 95 встаёт правым ребёнком 90"));
    Key(Qt::Key_End);
    std::vector<std::uint32_t> all = with27;
    all.push_back(95);
    EXPECT_EQ(Canvas().copy(), Picture(all, 95));
}

} // namespace

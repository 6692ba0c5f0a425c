#include "files/TreeFile.h"
#include "dialog/DialogFixture.h"
#include "files/LastTree.h"
#include "platform/WinApp.h"
#include "res/ProgramVersion.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using treecheck::Shape;

namespace {

class TreeFileTest : public DialogTest {
protected:
    std::string Path(const char* name) const {
        return dir.filePath(QString::fromUtf8(name)).toStdString();
    }
    static QByteArray Contents(const std::string& path) {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static void Write(const std::string& path, const QByteArray& bytes) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    std::string Save(const char* name) {
        WriteError error;
        const std::string path = Path(name);
        EXPECT_TRUE(SaveTreeFile(path.c_str(), dlg->m_tree, &error)) << error.kind;
        return path;
    }
    // Opens the file, closing and reporting the message box it may give.
    BoxSeen Open(const std::string& path) {
        BoxSeen seen;
        CloseNextMessageBox(seen);
        dlg->OpenTree(path);
        return seen;
    }
    QTemporaryDir dir;
};

// Random trees written and read back: the same shape, counts, depth, caption and picture.
TEST_F(TreeFileTest, RoundTripGivesTheSameTree) {
    std::mt19937 random(11);
    for (int nTrial = 0; nTrial < 30; ++nTrial) {
        std::uniform_int_distribution<std::uint32_t> key(0, nTrial % 2 ? 20 : 4294967295u);
        CTestDlg other;
        ASSERT_TRUE(other.Create(IDD_MAIN));
        for (int i = nTrial; i > 0; --i)
            other.m_tree.Insert(key(random));
        WriteError error;
        const std::string path = Path("random.keys");
        ASSERT_TRUE(SaveTreeFile(path.c_str(), other.m_tree, &error));
        other.Redraw(50, 20);
        EXPECT_EQ(Open(path).shown, false);
        EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), Shape(other.m_tree.m_pRoot));
        EXPECT_EQ(dlg->m_tree.m_nMaxDepth, other.m_tree.m_nMaxDepth);
        EXPECT_EQ(Caption(), probe::FrameTitle(other, IDC_VIEW));
        EXPECT_EQ(Canvas().copy(), probe::Image(other.m_bmpCanvas.m_hObject).copy());
    }
}

// Pre-order, each key as often as it is counted, one a line, a final newline; an empty tree
// is an empty file.
TEST_F(TreeFileTest, FileHoldsTheKeysInPreOrder) {
    EXPECT_EQ(Contents(Save("empty.keys")), "");
    Add({50, 20, 70, 20, 10, 30, 60, 60, 60, 4294967295u});
    EXPECT_EQ(Contents(Save("tree.keys")), "50\n20\n20\n10\n30\n70\n60\n60\n60\n4294967295\n");
}

// Open replaces the tree, lights nothing, and is one step to undo; so is a drop.
TEST_F(TreeFileTest, OpenIsOneStepToUndo) {
    Add({5, 3});

    Click(IDC_SOLVE);
    const QImage before = Canvas().copy();
    const std::string path = Path("t.keys");
    Write(path, "8\n4\n4\n9\n");
    EXPECT_FALSE(Open(path).shown);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot, true), "8*1!0(4*2!0,9*1!0)");
    EXPECT_EQ(Caption(), CaptionText(3, 1));
    QTest::keyClick(KeyBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot, true), "5*1!3(3*1!3,)");
    EXPECT_EQ(Canvas().copy(), before);
}

// A file dropped on the window opens as Open does.
TEST_F(TreeFileTest, DroppedFileOpens) {
    Add({1});
    const std::string path = Path("dropped.keys");
    Write(path, "20\n10\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPoint at = Host()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Host(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    const QString title = Host()->windowTitle();
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Host(), &drop);
    EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), "20(10,)");
    EXPECT_EQ(Host()->windowTitle(), QString::fromUtf8("dropped.keys — ") + title)
        << "the title names the file opened";
    EXPECT_TRUE(dlg->m_history.CanUndo());

    // A source that proposes a move is answered with a copy, so it keeps its file.
    QDragEnterEvent moveEnter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
    moveEnter.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(Host(), &moveEnter);
    EXPECT_TRUE(moveEnter.isAccepted());
    EXPECT_EQ(moveEnter.dropAction(), Qt::CopyAction);
    QDropEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(Qt::MoveAction);
    QApplication::sendEvent(Host(), &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
}

// A file that is no tree says why, naming the file, the line and the token, and changes
// nothing: neither the tree nor what there is to undo.
TEST_F(TreeFileTest, BadFilesChangeNothing) {
    Add({5, 3});
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const struct {
        const char* name;
        QByteArray bytes;
        const char* said;
    } cases[] = {
        {"token.keys", "1\n2\n3x\n",
         "Файл «token.keys» — не файл дерева: в строке 3 «3x» — не "
         "ключ (ключ — число от 0 до 4294967295)."},
        {"range.keys", "4294967296\n", "в строке 1 «4294967296» — не ключ"},
        {"binary.keys",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0",
                    9),
         "в строке 1 «\\x7fELF\\x02"},
        {"minus.keys", "1, -2\n", "в строке 1 «-2» — не ключ"},
        {"folder", {}, "Файл «folder» не читается: это папка."},
        {"missing.keys", {}, "Файл «missing.keys» не открывается: No such file or directory."},
    };
    const std::string shape = Shape(dlg->m_tree.m_pRoot, true);
    const std::size_t nSteps = dlg->m_history.Steps();
    for (const auto& c : cases) {
        if (!c.bytes.isNull())
            Write(Path(c.name), c.bytes);
        const BoxSeen seen = Open(Path(c.name));
        EXPECT_TRUE(seen.shown) << c.name;
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(c.said))) << seen.text.toStdString();
        EXPECT_EQ(Shape(dlg->m_tree.m_pRoot, true), shape) << c.name;
        EXPECT_EQ(dlg->m_history.Steps(), nSteps) << c.name;
    }
}

// What a text editor makes of a tree file reads back: CRLF line ends, no final newline, blank
// lines, spaces and commas; an empty file is the empty tree.
TEST_F(TreeFileTest, LenientSeparators) {
    const struct {
        QByteArray bytes;
        const char* shape;
    } cases[] = {
        {"8\r\n4\r\n9\r\n", "8(4,9)"},
        {"8\n4\n9", "8(4,9)"},
        {"\n\n 8, 4\t9 \n", "8(4,9)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        Add({1, 2});
        Write(Path("lenient.keys"), c.bytes);
        EXPECT_FALSE(Open(Path("lenient.keys")).shown);
        EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), c.shape);
    }
}

// A long file shows its progress; cancelled, it leaves the tree and the history as they were.
TEST_F(TreeFileTest, CancelledOpenChangesNothing) {
    Add({5, 3});
    QByteArray keys;
    for (int i = 0; i < 20000; ++i)
        keys += QByteArray::number(i * 7919 % 20011) + '\n';
    Write(Path("long.keys"), keys);
    CProgressWnd::s_nShowAfterMs = 0;
    bool bShown = false;
    QTimer::singleShot(0, [&] {
        if (auto* progress = Host()->findChild<QProgressDialog*>()) {
            bShown = progress->labelText() == QString::fromUtf8("Открывается «long.keys»…");
            progress->cancel();
        }
    });
    const BOOL bOpened = dlg->OpenTree(Path("long.keys"));
    CProgressWnd::s_nShowAfterMs = 500;
    EXPECT_FALSE(bOpened);
    EXPECT_TRUE(bShown);
    EXPECT_EQ(dlg->m_tree.m_nNodes, 2u);
    EXPECT_EQ(dlg->m_history.Steps(), 2u);
}

// A save that fails part way leaves the old file as it was; the failure is said.
TEST_F(TreeFileTest, FailedSaveKeepsTheOldFile) {
    Add({1, 2});
    const std::string path = Save("kept.keys");
    for (std::uint32_t k = 0; k < 20000; ++k)
        dlg->m_tree.Insert(k * 7919u);
    WriteError error;
    bool bSaved = true;
    {
        const CFileSizeLimit limit(4096);
        bSaved = SaveTreeFile(path.c_str(), dlg->m_tree, &error);
    }
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(error.kind, WriteError::Write);
    EXPECT_EQ(error.nErrno, EFBIG);
    EXPECT_EQ(Contents(path), "1\n2\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.keys"})
        << "no partial file is left";
}

// A folder the user may not write to keeps its old file (root may write anywhere).
TEST_F(TreeFileTest, ReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    Add({1, 2});
    const std::string path = Save("old.keys");
    Add({3});
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0555), 0);
    WriteError error;
    EXPECT_FALSE(SaveTreeFile(path.c_str(), dlg->m_tree, &error));
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);
    EXPECT_EQ(error.kind, WriteError::FolderDenied);
    EXPECT_EQ(Contents(path), "1\n2\n");
}

// A file the user may not write to is not replaced, though its folder would let a new file
// take its place (root may write to any file).
TEST_F(TreeFileTest, ReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes to any file";
    Add({1, 2});
    const std::string path = Save("read-only.keys");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    Add({3});
    WriteError error;
    EXPECT_FALSE(SaveTreeFile(path.c_str(), dlg->m_tree, &error));
    EXPECT_EQ(error.kind, WriteError::ReadOnly);
    EXPECT_EQ(Contents(path), "1\n2\n");
}

// When the last tree cannot be kept at Exit, a box says why and offers to save the tree to a
// file first: No closes the window at once, Yes asks for the file, then closes.
TEST_F(TreeFileTest, ExitOffersToSaveATreeThatCannotBeKept) {
    const std::string last = LastTreePath();
    const std::string folder = last.substr(0, last.rfind('/'));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.substr(0, folder.rfind('/')))));
    QDir(QString::fromStdString(folder)).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/elsewhere"));
    ASSERT_EQ(::symlink(Path("elsewhere").c_str(), folder.c_str()), 0);
    for (const bool bSave : {false, true}) {
        CTestDlg d;
        d.Create(IDD_MAIN);
        d.m_tree.Insert(8);
        d.m_tree.Insert(5);
        d.m_bKeepsLastTree = TRUE;
        QString said;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            said = box->text();
            if (bSave)
                QTimer::singleShot(0, [&] {
                    auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    ASSERT_NE(files, nullptr);
                    ChooseFilterAndType(*files, 1, QString::fromStdString(Path("saved")));
                });
            box->button(bSave ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        ::testing::internal::CaptureStderr();
        d.SendMessageA(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(stderrText.find("the last tree was not kept"), std::string::npos);
        EXPECT_TRUE(said.contains(QString::fromUtf8("Дерево не удалось сохранить как последнее")))
            << said.toStdString();
        EXPECT_TRUE(d.HasEnded());
        EXPECT_EQ(d.GetEndResult(), IDCANCEL);
        EXPECT_EQ(Contents(Path("saved.keys")), bSave ? "8\n5\n" : "<none>");
        d.DestroyWindow();
    }
    ::unlink(folder.c_str());
}

// A FIFO or a device is neither opened nor written by the window, and the window answers at
// once: should it wait on the FIFO, the other end comes after 250 ms, so that the test fails
// rather than hangs.
TEST_F(TreeFileTest, WindowNeverWaitsOnAFifo) {
    std::signal(SIGPIPE, SIG_IGN);
    Add({5, 3});
    const std::string fifo = Path("pipe.keys");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto answersAtOnce = [&](auto action, int nOtherEnd) {
        std::atomic<bool> bDone{false};
        std::thread watchdog([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (!bDone) {
                const int fd = ::open(fifo.c_str(), nOtherEnd | O_NONBLOCK);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (fd >= 0)
                    ::close(fd);
            }
        });
        const auto start = std::chrono::steady_clock::now();
        action();
        const auto waited = std::chrono::steady_clock::now() - start;
        bDone = true;
        watchdog.join();
        return waited < std::chrono::milliseconds(250);
    };
    const std::string shape = Shape(dlg->m_tree.m_pRoot, true);
    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        BoxSeen seen;
        EXPECT_TRUE(answersAtOnce([&] { seen = Open(path); }, O_WRONLY)) << path;
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8("не обычный файл")))
            << seen.text.toStdString();
        EXPECT_EQ(Shape(dlg->m_tree.m_pRoot, true), shape);
    }
    WriteError error;
    EXPECT_TRUE(answersAtOnce(
        [&] { EXPECT_FALSE(SaveTreeFile(fifo.c_str(), dlg->m_tree, &error)); }, O_RDONLY));
    EXPECT_EQ(error.kind, WriteError::NotRegular);
}

// Ctrl+S asks for the name: one without an extension gets .keys, whichever filter is chosen;
// any other is kept as typed.
TEST_F(TreeFileTest, SaveDialogAddsTheExtensionOnlyToABareName) {
    Add({7, 3});
    const struct {
        const char* typed;
        int nFilter;
        const char* written;
    } cases[] = {
        {"a", 1, "a.keys"}, {"b", 2, "b.keys"}, {"c.txt", 1, "c.txt"}, {"d.keys", 2, "d.keys"}};
    for (const auto& c : cases) {
        QTimer::singleShot(0, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->nameFilters(), (QStringList{QString::fromUtf8("Деревья (*.keys)"),
                                                         QString::fromUtf8("Все файлы (*)")}));
            EXPECT_EQ(files->windowTitle(), QString::fromUtf8("Сохранить дерево"));
            ChooseFilterAndType(*files, c.nFilter, QString::fromStdString(Path(c.typed)));
        });
        QTest::keyClick(KeyBox(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(Contents(Path(c.written)), "7\n3\n") << c.typed;
    }
}

// Ctrl+O takes the name typed as it is, so a file whose name has no dot opens; .keys is added
// only where no file has the name typed.
TEST_F(TreeFileTest, OpenDialogAddsTheExtensionOnlyWhereNoFileHasTheName) {
    Write(Path("bare"), "4\n2\n");
    Write(Path("t.keys"), "6\n9\n");
    const struct {
        const char* typed;
        const char* shape;
    } cases[] = {{"bare", "4(2,)"}, {"t", "6(,9)"}};
    for (const auto& c : cases) {
        // The name is given as typed and accepted as Enter would, without the completion
        // list that typing may open over it.
        QTimer::singleShot(0, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            files->findChild<QLineEdit*>("fileNameEdit")
                ->setText(QString::fromStdString(Path(c.typed)));
            QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
        });
        QTest::keyClick(KeyBox(), Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(Shape(dlg->m_tree.m_pRoot), c.shape) << c.typed;
    }
}

// Opened and saved files are offered again, the most recent first, five at most.
TEST_F(TreeFileTest, RecentFiles) {
    CWinApp app("treeview");
    for (const char* name : {"1.keys", "2.keys", "3.keys", "4.keys", "5.keys", "6.keys"}) {
        Add({1, 2});
        dlg->OpenTree(Save(name));
    }
    dlg->OpenTree(Path("3.keys"));
    EXPECT_EQ(dlg->m_recentTrees.Files(),
              (std::vector<std::string>{Path("3.keys"), Path("6.keys"), Path("5.keys"),
                                        Path("4.keys"), Path("2.keys")}));
    // An entry longer than any path (a settings file edited by hand) is no file's.
    app.WriteProfileStringA("RecentTrees", "File1", std::string(1 << 16, 'x').c_str());
    EXPECT_EQ(dlg->m_recentTrees.Files().size(), 4u);

    // A name with an & shows it, not an Alt letter.
    Add({1, 2});
    dlg->OpenTree(Save("a&b.keys"));
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions())
                if (action->menu() != nullptr && !action->menu()->actions().isEmpty() &&
                    action->text() == QString::fromUtf8("Недавние деревья"))
                    shown = action->menu()->actions().front()->text();
            menu->close();
        }
    });
    QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
    QContextMenuEvent event(QContextMenuEvent::Mouse, view->rect().center(),
                            view->mapToGlobal(view->rect().center()));
    QApplication::sendEvent(view, &event);
    EXPECT_TRUE(shown.endsWith(QString::fromStdString("a&&b.keys"))) << shown.toStdString();

    // A FIFO in the settings file's place is not read, which would wait for a writer.
    const std::string conf =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
        "/" TREEVIEW_APP_ID "/treeview.conf";
    ASSERT_EQ(::unlink(conf.c_str()), 0);
    ASSERT_EQ(::mkfifo(conf.c_str(), 0600), 0);
    EXPECT_TRUE(dlg->m_recentTrees.Files().empty());
    dlg->m_recentTrees.Add(Path("1.keys"));
    ::unlink(conf.c_str());

    // Nor is a FIFO at the lock file's place, which a write would wait on: the settings are
    // then neither read nor written.
    dlg->m_recentTrees.Add(Path("1.keys"));
    ASSERT_EQ(dlg->m_recentTrees.Files().size(), 1u);
    const std::string lock = conf + ".lock";
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    EXPECT_TRUE(dlg->m_recentTrees.Files().empty());
    EXPECT_FALSE(app.WriteProfileStringA("View", "MenuBar", "0"));
    ::unlink(lock.c_str());
    EXPECT_EQ(dlg->m_recentTrees.Files().size(), 1u);

    // Settings over a megabyte are not read, and never written over; that is said once.
    ::testing::internal::CaptureStderr();
    {
        std::FILE* f = std::fopen(conf.c_str(), "a");
        ASSERT_NE(f, nullptr);
        const std::string comment = "; " + std::string(1 << 20, 'x') + "\n";
        std::fputs(comment.c_str(), f);
        std::fclose(f);
    }
    const QByteArray big = Contents(conf);
    EXPECT_TRUE(dlg->m_recentTrees.Files().empty());
    dlg->m_recentTrees.Add(Path("2.keys"));
    EXPECT_EQ(Contents(conf), big);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("not a regular file of at most 1 MB"), std::string::npos) << said;
    EXPECT_EQ(said.find("1 MB"), said.rfind("1 MB")) << "said once: " << said;
    ::unlink(conf.c_str());
}

// The last tree: kept when the window goes with two nodes or more (with fewer, the tree kept
// before stays), and offered by the menu while it is there.
TEST_F(TreeFileTest, LastTreeKeptAtClose) {
    const std::string last = LastTreePath();
    ASSERT_FALSE(last.empty());
    const auto close = [](CTestDlg& d) {
        d.m_bKeepsLastTree = TRUE;
        d.DestroyWindow();
    };
    {
        CTestDlg two;
        two.Create(IDD_MAIN);
        two.m_tree.Insert(9);
        two.m_tree.Insert(4);
        close(two);
    }
    EXPECT_EQ(Contents(last), "9\n4\n");
    const auto menuHas = [this](const char* text) {
        bool bFound = false;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    bFound = bFound || action->text() == QString::fromUtf8(text);
                menu->close();
            }
        });
        QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
        QContextMenuEvent event(QContextMenuEvent::Mouse, view->rect().center(),
                                view->mapToGlobal(view->rect().center()));
        QApplication::sendEvent(view, &event);
        return bFound;
    };
    EXPECT_TRUE(menuHas("Открыть последнее дерево"));
    {
        CTestDlg one;
        one.Create(IDD_MAIN);
        one.m_tree.Insert(9);
        one.m_tree.Insert(9);
        close(one);
    }
    EXPECT_EQ(Contents(last), "9\n4\n") << "with nothing new to keep, the old tree stays";
    EXPECT_TRUE(menuHas("Открыть последнее дерево"));
    {
        CTestDlg empty;
        empty.Create(IDD_MAIN);
        close(empty);
    }
    EXPECT_EQ(Contents(last), "9\n4\n") << "an empty window closing keeps it too";
    // Opened, it is named in the title as the last tree, not by its file's name.
    dlg->SendMessageA(WM_COMMAND, MAKEWPARAM(ID_TREE_OPEN_LAST, BN_CLICKED), 0);
    EXPECT_EQ(dlg->m_tree.m_pRoot->m_nKey, 9u);
    EXPECT_TRUE(Host()->windowTitle().startsWith(QString::fromUtf8("Последнее дерево — ")))
        << Host()->windowTitle().toStdString();

    // A keeping that fails with the old tree still in place (a folder others may write to is
    // neither written nor cleaned) leaves it unoffered, here and at the next start; a tree
    // kept later is offered again.
    CWinApp app("treeview");
    const std::string folder = last.substr(0, last.rfind('/'));
    ASSERT_EQ(::chmod(folder.c_str(), 0770), 0);
    {
        CTestDlg failing;
        failing.Create(IDD_MAIN);
        failing.m_tree.Insert(8);
        failing.m_tree.Insert(3);
        ::testing::internal::CaptureStderr();
        close(failing);
        ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(Contents(last), "9\n4\n") << "the old tree could not be removed";
    EXPECT_FALSE(menuHas("Открыть последнее дерево"));
    {
        CTestDlg next;
        next.Create(IDD_MAIN);
        EXPECT_FALSE(next.OffersLastTree());
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    {
        CTestDlg kept;
        kept.Create(IDD_MAIN);
        kept.m_tree.Insert(8);
        kept.m_tree.Insert(3);
        close(kept);
    }
    EXPECT_EQ(Contents(last), "8\n3\n");
    EXPECT_TRUE(menuHas("Открыть последнее дерево"));
}

// The last tree goes only into the user's own state folder, and replaces only a regular
// file there: a link planted in the file's place or the folder's is never followed, and the
// tree is then kept nowhere, said in one line.
TEST_F(TreeFileTest, LastTreeFollowsNoPlantedLink) {
    const std::string last = LastTreePath();
    const std::string folder = last.substr(0, last.rfind('/'));
    const std::string elsewhere = Path("elsewhere");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(elsewhere)));
    Write(elsewhere + "/precious", "precious\n");
    const auto keep = [&] {
        CTestDlg d;
        d.Create(IDD_MAIN);
        d.m_tree.Insert(2);
        d.m_tree.Insert(1);
        d.m_bKeepsLastTree = TRUE;
        ::testing::internal::CaptureStderr();
        d.DestroyWindow();
        return ::testing::internal::GetCapturedStderr();
    };
    QDir(QString::fromStdString(folder)).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    ASSERT_EQ(::symlink((elsewhere + "/precious").c_str(), last.c_str()), 0);
    std::string said = keep();
    EXPECT_NE(said.find("the last tree was not kept"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(Contents(elsewhere + "/precious"), "precious\n");

    // A FIFO in the file's place: refused at once, not waited on for a reader.
    ::unlink(last.c_str());
    ASSERT_EQ(::mkfifo(last.c_str(), 0600), 0);
    said = keep();
    EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;

    QDir(QString::fromStdString(folder)).removeRecursively();
    ASSERT_EQ(::symlink(elsewhere.c_str(), folder.c_str()), 0);
    said = keep();
    EXPECT_NE(said.find("not the user's own"), std::string::npos) << said;
    EXPECT_EQ(Contents(elsewhere + "/last.keys"), "<none>");
    ::unlink(folder.c_str());

    // A folder of another user's (as root with another user's HOME): refused, nothing made.
    if (::geteuid() != 0)
        return; // a user cannot give a folder away; the test needs root
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    said = keep();
    EXPECT_NE(said.find("not the user's own"), std::string::npos) << said;
    EXPECT_EQ(Contents(last), "<none>");
    QDir(QString::fromStdString(folder)).removeRecursively();
}

// The end of the desktop session keeps the tree before the window goes.
TEST_F(TreeFileTest, EndOfSessionKeepsTheTree) {
    Add({3, 1});
    dlg->m_bKeepsLastTree = TRUE;
    dlg->SendMessageA(WM_ENDSESSION, TRUE, 0);
    dlg->m_bKeepsLastTree = FALSE;
    EXPECT_EQ(Contents(LastTreePath()), "3\n1\n");
}

// A last tree that cannot be written leaves the old file, says so in one line, and the
// window closes all the same.
TEST_F(TreeFileTest, LastTreeWriteFailureStillCloses) {
    const std::string last = LastTreePath();
    const std::string folder = last.substr(0, last.rfind('/'));
    QDir().mkpath(QString::fromStdString(folder));
    Write(last, "1\n2\n");
    {
        CTestDlg d;
        d.Create(IDD_MAIN);
        for (std::uint32_t k = 0; k < 20000; ++k)
            d.m_tree.Insert(k * 7919u);
        d.m_bKeepsLastTree = TRUE;
        std::string said;
        {
            const CFileSizeLimit limit(4096);
            ::testing::internal::CaptureStderr();
            EXPECT_TRUE(d.DestroyWindow());
            said = ::testing::internal::GetCapturedStderr();
        }
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("the last tree was not kept"), std::string::npos) << said;
        EXPECT_EQ(d.m_hWnd, nullptr);
    }
    EXPECT_EQ(Contents(last), "<none>") << "the older tree is not offered as the last one";
}

} // namespace

// The picture out of the window: the whole tree as the last redraw drew it, in PNG and SVG,
// with nothing in the dialog changed by it, and files written whole or not at all.

#include "dialog/DialogFixture.h"
#include "files/WriteErrorText.h"
#include "path/LongestPath.h"
#include "platform/qt/Translation.h"
#include "support/Chains.h"
#include "support/FileSizeLimit.h"
#include "text/ScaleText.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr COLORREF kGrey = nodestyle::kCanvas, kHighlight = nodestyle::kHighlightFill,
                   kPath = nodestyle::kPathFill;
constexpr int kMargin = 25;

class ExportTest : public DialogTest {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Saves in the format of the extension given.
    std::string Save(const QString& path, const char* pszFormat = "png") {
        const QByteArray local = path.toLocal8Bit();
        const PictureFormat* format = PictureFormatOf((std::string("x.") + pszFormat).c_str());
        WriteError error;
        bSaved = dlg->SavePicture(local.constData(), *format, &error);
        return bSaved ? std::string() : WindowText(error);
    }
    // A rising chain of n keys linked straight into the empty tree, drawn.
    void DrawChain(std::uint32_t n) {
        treecheck::LinkChain(dlg->m_tree, n);
        dlg->Redraw(50, 20);
    }
    // The canvas's colour at a place of the plane where a node's fill shows.
    static QPoint FillAt(int nColumn, int nDepth) { return {50 * nColumn, 50 * (nDepth + 1) - 14}; }

    QTemporaryDir dir;
    bool bSaved = false;
};

// The worked example, just after 90 was added: the picture is the canvas's pixels, shifted
// by the crop, from the nodes' left and top edges less the margin.
TEST_F(ExportTest, PngHoldsTheCanvasPixels) {
    Add({50, 25, 75, 10, 30, 60, 90});
    EXPECT_EQ(Save(Path("tree.png")), "");
    ASSERT_TRUE(bSaved);
    const QImage png(Path("tree.png"));
    // Circles from x 30 to 319 and y 30 to 169, a margin of 25 around.
    ASSERT_EQ(png.size(), QSize(290 + 2 * kMargin, 140 + 2 * kMargin));
    const QPoint origin(30 - kMargin, 30 - kMargin);
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            ASSERT_EQ(probe::Pixel(png, x, y), At(x + origin.x(), y + origin.y())) << x << "," << y;
    EXPECT_EQ(probe::Pixel(png, 300 - origin.x(), 136 - origin.y()), kHighlight)
        << "90 lit, as the window shows it";
}

// A chain that runs far outside the canvas is written whole.
TEST_F(ExportTest, TreeLargerThanTheCanvasIsWrittenWhole) {
    for (unsigned k = 1; k <= 40; ++k)
        Add({k});
    ASSERT_LT(Canvas().width(), 50 * 40);
    EXPECT_EQ(Save(Path("chain.png")), "");
    const QImage png(Path("chain.png"));
    ASSERT_EQ(png.size(), QSize(50 * 39 + 40 + 2 * kMargin, 50 * 39 + 40 + 2 * kMargin));
    for (int k = 1; k <= 40; ++k) {
        const QPoint at = FillAt(k, k - 1) - QPoint(30 - kMargin, 30 - kMargin);
        EXPECT_EQ(probe::Pixel(png, at.x(), at.y()), k == 40 ? kHighlight : kGrey) << k;
    }
}

TEST_F(ExportTest, SavingChangesNothingInTheDialog) {
    Add({50, 25, 75, 10});
    Click(IDC_SOLVE);
    Command(IDC_FIND, "10");
    dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, 30);
    dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, 20);
    const std::string shape = treecheck::Shape(dlg->m_tree.m_pRoot, true);
    const QImage canvas = Canvas().copy();
    const QString caption = Caption();
    EXPECT_EQ(Save(Path("a.png")), "");
    EXPECT_EQ(Save(Path("a.svg"), "svg"), "");
    WriteError error;
    EXPECT_TRUE(CopyPictureToClipboard(dlg->m_dcCanvas.m_hDC, kMargin, &error));
    EXPECT_EQ(treecheck::Shape(dlg->m_tree.m_pRoot, true), shape) << "marks kept";
    EXPECT_EQ(Canvas().copy(), canvas);
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(dlg->m_nHPos, 30);
    EXPECT_EQ(dlg->m_nVPos, 20);
    // 10 was lit by the last redraw, which cleared its mark: the picture shows it lit.
    const QImage png(Path("a.png"));
    const QPoint at = FillAt(1, 2) - QPoint(30 - kMargin, 30 - kMargin);
    EXPECT_EQ(probe::Pixel(png, at.x(), at.y()), kHighlight);
}

TEST_F(ExportTest, EmptyTreeIsASmallSquareOfTheCanvasColour) {
    EXPECT_EQ(Save(Path("empty.png")), "");
    const QImage png(Path("empty.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_LE(png.width(), 2 * kMargin + 1);
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            ASSERT_EQ(probe::Pixel(png, x, y), kGrey);
}

// Rendered back, the SVG shows each node's fill at its place and its label's ink.
TEST_F(ExportTest, SvgShowsTheSameNodesAndLabels) {
    Add({50, 25, 75, 10, 30, 60, 90});
    Click(IDC_SOLVE);
    EXPECT_EQ(Save(Path("tree.svg"), "svg"), "");
    QSvgRenderer svg(Path("tree.svg"));
    ASSERT_TRUE(svg.isValid());
    const QImage png = [&] {
        EXPECT_EQ(Save(Path("tree.png")), "");
        return QImage(Path("tree.png"));
    }();
    ASSERT_EQ(svg.viewBox().size(), png.size());
    QImage drawn(png.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        svg.render(&painter);
    }
    const QPoint origin(30 - kMargin, 30 - kMargin);
    const std::pair<QPoint, COLORREF> nodes[] = {{{3, 0}, kPath}, {{2, 1}, kPath}, {{5, 1}, kPath},
                                                 {{1, 2}, kGrey}, {{3, 2}, kGrey}, {{4, 2}, kGrey},
                                                 {{6, 2}, kGrey}};
    for (auto [place, fill] : nodes) {
        const QPoint at = FillAt(place.x(), place.y()) - origin;
        EXPECT_EQ(probe::Pixel(drawn, at.x(), at.y()), probe::Pixel(png, at.x(), at.y()));
        EXPECT_EQ(probe::Pixel(drawn, at.x(), at.y()), fill) << place.x() << "," << place.y();
        // The label: dark ink near the centre, as in the PNG.
        int nInk = 0;
        const QPoint centre = QPoint(50 * place.x(), 50 * (place.y() + 1)) - origin;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -10; dx <= 10; ++dx)
                nInk += qGray(drawn.pixel(centre.x() + dx, centre.y() + dy)) < 100;
        EXPECT_GT(nInk, 10) << place.x() << "," << place.y();
    }
}

// The SVG is the PNG's size in pixels, titled with the caption, and every coordinate is
// exact, also millions of pixels out: whole numbers, or halves for pixel centres.
TEST_F(ExportTest, SvgIsThePngsSizeAndTitledWithTheCaption) {
    Add({50, 25, 75});
    EXPECT_EQ(Save(Path("small.svg"), "svg"), "");
    EXPECT_EQ(Save(Path("small.png")), "");
    const QImage png(Path("small.png"));
    QFile small(Path("small.svg"));
    ASSERT_TRUE(small.open(QIODevice::ReadOnly));
    const QString head = QString::fromUtf8(small.read(400));
    EXPECT_TRUE(head.contains(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                             "width=\"%1\" height=\"%2\"")
                                  .arg(png.width())
                                  .arg(png.height())))
        << head.toStdString();
    EXPECT_TRUE(head.contains(QString::fromUtf8("<title>Просмотр дерева ( элементов: 3, "
                                                "глубина 1)</title>")))
        << head.toStdString();
}

TEST_F(ExportTest, SvgCoordinatesAreExactMillionsOfPixelsOut) {
    // A chain of 100,000 nodes: the last one's centre is 5,000,000 pixels out.
    DrawChain(100000);
    EXPECT_EQ(Save(Path("chain.svg"), "svg"), "");
    QFile chain(Path("chain.svg"));
    ASSERT_TRUE(chain.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(chain.readAll());
    const QRegularExpression number(
        QStringLiteral("\\b(?:c?[xy][12]?|r[xy]|width|height|font-size)=\"([^\"]*)\""));
    const QRegularExpression exact(QStringLiteral("^-?[0-9]+(\\.5)?(px)?$"));
    int nNumbers = 0;
    for (const auto& match : number.globalMatch(text)) {
        ++nNumbers;
        ASSERT_TRUE(exact.match(match.captured(1)).hasMatch()) << match.captured(1).toStdString();
    }
    EXPECT_GT(nNumbers, 100000 * 10);
    // The picture starts at the first circle's left edge less the margin (column 1, x 30).
    const int nLeft = 30 - kMargin;
    EXPECT_TRUE(text.contains(QStringLiteral("<ellipse cx=\"%1\" cy=\"%1\"").arg(5000000 - nLeft)));
    // The last line ends on the last circle's outline, at its 45-degree point: the pixel
    // (int)(5,000,000 - 14.14) + 1 on both axes, through its centre.
    EXPECT_TRUE(text.contains(QStringLiteral("x2=\"%1.5\" y2=\"%1.5\"").arg(4999986 - nLeft)))
        << "the last line";
}

// The save dialog, as a user fills it in: a filter chosen from its list, a name typed.
class SaveDialogTest : public ExportTest {
protected:
    struct Seen {
        QString folder, filter, name;
    };
    // Opens the dialog with its key, notes what it shows, then chooses the filter (from 1) and
    // types the name; an empty name cancels.
    Seen SaveThrough(int nFilter, const QString& name) {
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            seen.folder = files->directory().absolutePath();
            seen.filter = files->selectedNameFilter();
            seen.name = files->findChild<QLineEdit*>("fileNameEdit")->text();
            EXPECT_EQ(files->windowTitle(), QString::fromUtf8("Сохранить рисунок"));
            if (name.isEmpty()) {
                files->reject();
                return;
            }
            ChooseFilterAndType(*files, nFilter, name);
        });
        QTest::keyClick(KeyBox(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        return seen;
    }
    // The format of a file by its first bytes.
    static QString Kind(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "none";
        const QByteArray head = file.read(8);
        return head.startsWith("\x89PNG") ? "png" : head.startsWith("<?xml") ? "svg" : "other";
    }
};

// The typed extension decides the format; the filter decides only for a name without one.
TEST_F(SaveDialogTest, TypedExtensionOrElseTheFilterDecides) {
    Add({50, 25});
    const struct {
        const char* typed;
        int nFilter;
        const char* written;
        const char* kind;
    } cases[] = {
        {"a.png", 1, "a.png", "png"}, {"b.png", 2, "b.png", "png"}, {"c.svg", 1, "c.svg", "svg"},
        {"d.svg", 2, "d.svg", "svg"}, {"e", 1, "e.png", "png"},     {"f", 2, "f.svg", "svg"},
        {"G.SVG", 1, "G.SVG", "svg"},
    };
    for (const auto& c : cases) {
        SaveThrough(c.nFilter, Path(c.typed));
        EXPECT_EQ(Kind(Path(c.written)), c.kind)
            << c.typed << " with filter " << c.nFilter << ": "
            << QDir(dir.path()).entryList(QDir::Files).join(' ').toStdString();
    }
}

// The dialog opens where the last save went, with that save's format.
TEST_F(SaveDialogTest, OpensInTheLastFolderWithTheLastFormat) {
    Add({50});
    QDir(dir.path()).mkdir("pictures");
    SaveThrough(1, dir.filePath("pictures/tree.svg"));
    const Seen seen = SaveThrough(1, QString());
    EXPECT_EQ(seen.folder, QDir(dir.filePath("pictures")).absolutePath());
    EXPECT_TRUE(seen.filter.contains("*.svg")) << seen.filter.toStdString();
    EXPECT_EQ(seen.name, QString::fromUtf8("дерево.svg"));
}

// With Qt's translations installed, as the package recommends, the file dialog speaks
// Russian with the program.
TEST_F(SaveDialogTest, QtsOwnTextsInRussian) {
    LoadTranslations("ru");
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(files, nullptr);
        for (const QAbstractButton* button : files->findChild<QDialogButtonBox*>()->buttons())
            texts << button->text().remove(u'&');
        files->reject();
    });
    QTest::keyClick(KeyBox(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Сохранить"))) << texts.join(',').toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Отмена"))) << texts.join(',').toStdString();
}

// A save that fails says so with a warning, naming the file and the reason.
TEST_F(SaveDialogTest, FailureIsAWarningNamingTheFileAndTheReason) {
    Add({50});
    BoxSeen box;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The box opens once the file dialog has gone; look for it until then.
    std::function<void()> closeBox = [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr) {
            QTimer::singleShot(10, closeBox);
            return;
        }
        box.shown = true;
        box.text = shown->text();
        icon = shown->icon();
        shown->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(10, closeBox);
    // Permissions do not stop root, a read-only file system does.
    SaveThrough(1, QStringLiteral("/proc/tree.png"));
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_TRUE(box.text.contains(QString::fromUtf8("«tree.png»:"))) << box.text.toStdString();
    EXPECT_GT(box.text.size(), box.text.indexOf(QString::fromUtf8("»: ")) + 4) << "a reason";
}

// The save dialog lists a folder without reading its files: after a save into /proc failed,
// the next one opens there, among files of which a read never returns (for root, /proc/kmsg),
// waits there a while, and saves elsewhere.
TEST_F(SaveDialogTest, AFolderOfFilesThatBlockAReadDoesNotHangTheDialog) {
    Add({50});
    std::function<void()> closeBox = [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr) {
            QTimer::singleShot(10, closeBox);
            return;
        }
        shown->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(10, closeBox);
    SaveThrough(1, QStringLiteral("/proc/tree.png"));
    QString folder;
    QTimer::singleShot(0, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(files, nullptr);
        folder = files->directory().absolutePath();
        QTest::qWait(500); // the folder's files listed, as a user looks at them
        ChooseFilterAndType(*files, 1, Path("after.png"));
    });
    QTest::keyClick(KeyBox(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(folder, QStringLiteral("/proc"));
    EXPECT_EQ(Kind(Path("after.png")), "png");
}

// A PNG too large for its format is offered scaled down to fit: Yes writes the picture at
// the scale the box names, No writes nothing.
TEST_F(SaveDialogTest, OversizedPngIsOfferedScaledDown) {
    // A random tree of 2,000 keys: some 40,000 pixels wide and far less high.
    std::vector<std::uint32_t> keys(2000);
    std::iota(keys.begin(), keys.end(), 1u);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(3));
    for (const std::uint32_t k : keys)
        dlg->m_tree.Insert(k);
    dlg->Redraw(50, 20);
    const double dScale = dlg->PngScaleThatFits();
    ASSERT_LT(dScale, 1.0);
    WriteError error;
    ASSERT_TRUE(dlg->SavePicture(Path("direct.png").toLocal8Bit().constData(),
                                 *PictureFormatOf("x.png"), &error, dScale));
    const QImage direct(Path("direct.png"));
    ASSERT_LE(direct.width(), 32767);
    ASSERT_GT(direct.width(), 32767 * 0.95) << "the largest scale of two digits that fits";
    for (const bool bYes : {false, true}) {
        SCOPED_TRACE(bYes);
        QString text;
        std::function<void()> answer = [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (shown == nullptr) {
                QTimer::singleShot(10, answer);
                return;
            }
            text = shown->text();
            shown->button(bYes ? QMessageBox::Yes : QMessageBox::No)->click();
        };
        QTimer::singleShot(10, answer);
        SaveThrough(1, Path("big.png"));
        EXPECT_TRUE(
            text.contains(QStringLiteral("%1 x %2").arg(direct.width()).arg(direct.height())))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromStdString(ScaleText(dScale)))) << text.toStdString();
        EXPECT_EQ(QFile::exists(Path("big.png")), bYes);
    }
    EXPECT_EQ(QImage(Path("big.png")), direct);
}

// A picture saved on white or clear, from the save dialog's list or at a scale, is the
// picture a window drawn on white writes, as the export's --background does: its unmarked
// circles white (or clear) too, its marked ones as they were.
TEST_F(SaveDialogTest, BackdropsAreThoseOfAWindowOnWhite) {
    CTestDlg white(dialogshape::kXScale, dialogshape::kYScale, 0xFFFFFF);
    ASSERT_TRUE(white.Create(IDD_MAIN));
    for (CTestDlg* d : {dlg.get(), &white}) {
        for (const std::uint32_t k : {50, 25, 75, 10, 30, 60, 90, 5})
            d->m_tree.Insert(k);
        path::Solve(d->m_tree.m_pRoot);
        d->m_tree.Locate(false, d->m_tree.m_pRoot, 75)->m_pInfo->nMark = MARK_HIGHLIGHT;
        d->m_tree.m_pParent = nullptr;
        d->Redraw(50, 20);
    }
    const auto onWhite = [&](const char* name, const char* pszFormat, bool bClear, double dScale) {
        SetPictureBackgroundClear(white.m_dcCanvas.m_hDC, bClear);
        WriteError error;
        EXPECT_TRUE(white.SavePicture(Path(name).toLocal8Bit().constData(),
                                      *PictureFormatOf((std::string("x.") + pszFormat).c_str()),
                                      &error, dScale));
        SetPictureBackgroundClear(white.m_dcCanvas.m_hDC, FALSE);
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const auto bytes = [&](const char* name) {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // The list: each format on the canvas's colour, then on white, then clear.
    const struct {
        int nFilter;
        const char* name;
        const char* format;
        bool bClear;
    } chosen[] = {{3, "white.png", "png", false},
                  {4, "white.svg", "svg", false},
                  {5, "clear.png", "png", true},
                  {6, "clear.svg", "svg", true}};
    for (const auto& c : chosen) {
        SaveThrough(c.nFilter, Path(c.name));
        EXPECT_EQ(bytes(c.name), onWhite("expected", c.format, c.bClear, 1.0)) << c.name;
    }
    const QImage clear = QImage(Path("clear.png")).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
    int nPathPixels = 0;
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < clear.width(); ++x)
            nPathPixels += qAlpha(clear.pixel(x, y)) == 255 && probe::Pixel(clear, x, y) == kPath;
    EXPECT_GT(nPathPixels, 0) << "the path's circles keep their fill";
    // The dialog opens on the last choice's backdrop.
    EXPECT_TRUE(SaveThrough(1, QString()).filter.contains(QString::fromUtf8("прозрачный")));
    // At a scale, as shapes.
    for (const CMainDlg::Backdrop backdrop :
         {CMainDlg::Backdrop::White, CMainDlg::Backdrop::Clear}) {
        WriteError error;
        ASSERT_TRUE(dlg->SavePicture(Path("scaled.png").toLocal8Bit().constData(),
                                     *PictureFormatOf("x.png"), &error, 2.0, backdrop));
        EXPECT_EQ(bytes("scaled.png"),
                  onWhite("expected", "png", backdrop == CMainDlg::Backdrop::Clear, 2.0));
    }
    // The window itself stays on its grey.
    EXPECT_EQ(Save(Path("grey.png")), "");
    EXPECT_EQ(probe::Pixel(QImage(Path("grey.png")), 0, 0), kGrey);
}

TEST_F(ExportTest, FailedSavesSayWhyAndLeaveOldFiles) {
    Add({50, 25});
    EXPECT_NE(Save(dir.filePath("no such folder/t.png")), "");
    EXPECT_FALSE(bSaved);
    EXPECT_FALSE(QFile::exists(dir.filePath("no such folder/t.png")));

    // A write that fails part way, as on a full disk: the old file stays as it was.
    QFile old(Path("old.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old picture");
    old.close();
    std::string strError;
    {
        const CFileSizeLimit limit(64);
        strError = Save(Path("old.png"));
    }
    EXPECT_FALSE(bSaved);
    EXPECT_NE(strError, "");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old picture");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.png"}) << "no leftovers";
}

TEST_F(ExportTest, ReadOnlyFolderSaysWhy) {
    // Permissions do not stop root, a read-only file system does.
    QString folder = QStringLiteral("/proc");
    if (geteuid() != 0) {
        QDir(dir.path()).mkdir("ro");
        folder = dir.filePath("ro");
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    EXPECT_NE(Save(folder + "/t.png"), "");
    EXPECT_FALSE(bSaved);
    EXPECT_FALSE(QFile::exists(folder + "/t.png"));
}

// A picture too large for a PNG is refused with the limit; as SVG it is written.
TEST_F(ExportTest, PictureTooLargeForPng) {
    DrawChain(700);
    const std::string strError = Save(Path("big.png"));
    EXPECT_FALSE(bSaved);
    EXPECT_NE(strError.find("32767"), std::string::npos) << strError;
    EXPECT_FALSE(QFile::exists(Path("big.png")));
    EXPECT_EQ(Save(Path("big.svg"), "svg"), "");
    EXPECT_TRUE(QSvgRenderer(Path("big.svg")).isValid());
}

// Save view as shown: the view's own pixels as the screen shows them, at 100 % scrolled and
// zoomed in; as an SVG, the whole drawing placed and scaled as the view shows it, cut to it.
TEST_F(ExportTest, SavedViewIsTheViewAsShown) {
    DrawChain(40);
    dlg->SendMessageA(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0),
                      reinterpret_cast<LPARAM>(dlg->m_wndHScroll.m_hWnd));
    dlg->SendMessageA(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
                      reinterpret_cast<LPARAM>(dlg->m_wndVScroll.m_hWnd));
    const PictureFormat& png = *PictureFormatOf("x.png");
    const RECT rc = dlg->ViewRectangle();
    const QRect view(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    for (const int nZoomSteps : {0, -1, 2}) {
        SCOPED_TRACE(nZoomSteps);
        for (int i = 0; i < nZoomSteps; ++i)
            QTest::keyClick(KeyBox(), Qt::Key_Equal, Qt::ControlModifier);
        if (nZoomSteps < 0) { // at 100 %, the far corner of the picture, beyond the canvas
            for (const int nID : {IDC_HSCROLL, IDC_VSCROLL})
                dlg->SendMessageA(nID == IDC_HSCROLL ? WM_HSCROLL : WM_VSCROLL,
                                  MAKEWPARAM(SB_THUMBTRACK, Bar(nID)->maximum()),
                                  reinterpret_cast<LPARAM>(dlg->GetDlgItem(nID)->m_hWnd));
            ASSERT_GT(dlg->m_nHPos + view.width(), 1004);
            ASSERT_GT(dlg->m_nVPos + view.height(), 720);
        }
        WriteError error;
        ASSERT_TRUE(dlg->SaveView(Path("view.png").toLocal8Bit().constData(), png, &error));
        const QImage shown = Host()->grab(view).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(QImage(Path("view.png")).convertToFormat(QImage::Format_RGB32), shown);
    }
    WriteError error;
    ASSERT_TRUE(dlg->SaveView(Path("view.svg").toLocal8Bit().constData(), *PictureFormatOf("x.svg"),
                              &error));
    QFile svg(Path("view.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(text.contains(
        QStringLiteral("width=\"%1\" height=\"%2\"").arg(view.width()).arg(view.height())));
    EXPECT_TRUE(text.contains(QStringLiteral("scale(%1)").arg(dlg->m_dZoom, 0, 'g', 10)));
}

} // namespace

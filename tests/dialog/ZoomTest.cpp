#include "dialog/DialogFixture.h"
#include "picture/NodeStyle.h"
#include "picture/ZoomSteps.h"
#include "raster/DrawnPicture.h"
#include "tree/TreeNode.h"
#include "tree/TreeSnapshot.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The view of the dialog as made: 352 by 188 at (118, 22), over a 1004 by 720 canvas.
constexpr int kViewX = 118, kViewY = 22, kViewW = 352, kViewH = 188;

class ZoomTest : public DialogTest {
protected:
    static std::vector<unsigned> RandomKeys(std::size_t n, unsigned seed) {
        std::vector<unsigned> keys(n);
        std::mt19937 rng(seed);
        for (unsigned& k : keys)
            k = rng();
        return keys;
    }
    // Keys put straight into the tree, then one redraw.
    void Fill(const std::vector<unsigned>& keys) {
        for (unsigned k : keys)
            dlg->m_tree.Insert(k);
        dlg->Redraw(50, 20);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        KeyBox()->setFocus();
        QTest::keyClick(KeyBox(), key, mods);
    }
    void Wheel(QPoint at, int nDelta) {
        QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
        const QPoint local = view->mapFrom(Host(), at);
        QWheelEvent e(local, view->mapToGlobal(local), QPoint(), QPoint(0, nDelta), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &e);
    }
    // Where the canvas's point lands in the client area.
    QPointF Shown(QPointF canvas) const {
        double x, y;
        dlg->ViewOrigin(dlg->ViewRectangle(), x, y);
        return QPointF(x, y) + canvas * dlg->m_dZoom;
    }
    // The centres of the circles the last redraw drew, on the canvas.
    std::vector<QPoint> Centres() const {
        std::vector<QPoint> centres;
        dlg->RecordWholePicture();
        dlg->m_dcCanvas.m_hDC->recording->ForEach([&](const raster::DrawCall& call) {
            if (call.kind == raster::DrawCall::Ellipse)
                centres.emplace_back((call.a + call.c) / 2, (call.b + call.d) / 2);
        });
        return centres;
    }
    QImage Shot() const { return Host()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static bool InView(QPointF p) {
        return p.x() >= kViewX && p.x() < kViewX + kViewW && p.y() >= kViewY &&
               p.y() < kViewY + kViewH;
    }
};

// The keys step through the table wherever the focus is, and the ends hold.
TEST_F(ZoomTest, KeysStepThroughTheZooms) {
    Fill({50, 25, 75});
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        double zoom;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Step steps[] = {
        {Qt::Key_Equal, ctrl, 1.25},
        {Qt::Key_Plus, ctrl | Qt::ShiftModifier, 1.6},
        {Qt::Key_Plus, ctrl | Qt::KeypadModifier, 2.0},
        {Qt::Key_Minus, ctrl, 1.6},
        {Qt::Key_Minus, ctrl | Qt::KeypadModifier, 1.25},
        {Qt::Key_0, ctrl, 1.0},
        {Qt::Key_Minus, ctrl, 0.8},
        {Qt::Key_0, ctrl, 1.0},
    };
    const QString typed = KeyBox()->text();
    for (const Step& step : steps) {
        Key(step.key, step.mods);
        EXPECT_DOUBLE_EQ(dlg->m_dZoom, step.zoom) << step.key;
    }
    EXPECT_EQ(KeyBox()->text(), typed) << "the key box takes none of them";
    for (int i = 0; i < 30; ++i)
        Key(Qt::Key_Equal);
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, 8.0);
    // Three nodes fit at far more than 10 %, so 10 % is the smallest.
    for (int i = 0; i < 30; ++i)
        Key(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, 0.1);
    Key(Qt::Key_9);
    const RECT rc = dlg->PictureRect();
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, std::min(static_cast<double>(kViewW) / (rc.right - rc.left),
                                            static_cast<double>(kViewH) / (rc.bottom - rc.top)));
}

// A tree wider than 10 % can show: zooming out goes on to the fit, no further.
TEST_F(ZoomTest, TheFitIsTheSmallestWhenBelowTenPercent) {
    Fill(RandomKeys(1000, 7));
    Key(Qt::Key_9);
    const double fit = dlg->m_dZoom;
    ASSERT_LT(fit, 0.1);
    Key(Qt::Key_0);
    for (int i = 0; i < 30; ++i)
        Key(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, fit);
    Key(Qt::Key_Equal);
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, 0.1);
}

// Ctrl with the wheel zooms about the pointer: the picture's point beneath it stays there.
TEST_F(ZoomTest, WheelKeepsThePointUnderThePointer) {
    Fill({50, 25, 75, 10, 30, 60, 90, 5, 95, 1, 7});
    for (QPoint at : {QPoint(150, 60), QPoint(400, 190), QPoint(300, 100)}) {
        for (int nDelta : {120, 120, -120, 240, -360, -120, -120, 60, 60}) {
            double x, y;
            dlg->ViewOrigin(dlg->ViewRectangle(), x, y);
            const QPointF canvas = (QPointF(at) - QPointF(x, y)) / dlg->m_dZoom;
            const double before = dlg->m_dZoom;
            Wheel(at, nDelta);
            if (dlg->m_dZoom == before)
                continue;
            const QPointF now = Shown(canvas);
            // Unless a scroll range stopped it, within the rounding of an offset at each step.
            if (dlg->m_nHPos > 0 && dlg->m_nHPos < Bar(IDC_HSCROLL)->maximum()) {
                EXPECT_NEAR(now.x(), at.x(), 0.5 * std::max(1, std::abs(nDelta) / 120))
                    << nDelta << " at " << at.x();
            }
            if (dlg->m_nVPos > 0 && dlg->m_nVPos < Bar(IDC_VSCROLL)->maximum()) {
                EXPECT_NEAR(now.y(), at.y(), 0.5 * std::max(1, std::abs(nDelta) / 120))
                    << nDelta << " at " << at.y();
            }
        }
        Key(Qt::Key_0);
    }
    // Half notches add up; the plain wheel still scrolls.
    Wheel(QPoint(200, 100), 60);
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, 1.0);
    Wheel(QPoint(200, 100), 60);
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, 1.25);
}

// The menu's zoom commands, each greyed where it would do nothing.
TEST_F(ZoomTest, MenuZooms) {
    Fill({50, 25, 75});
    const auto choose = [&](const char* pszText) {
        bool bFound = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QString::fromUtf8(pszText)) && action->isEnabled()) {
                    bFound = true;
                    menu->setActiveAction(action);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->close();
        });
        QWidget* view = probe::Widget(*dlg->GetDlgItem(IDC_VIEW));
        QContextMenuEvent e(QContextMenuEvent::Mouse, view->rect().center(),
                            view->mapToGlobal(view->rect().center()));
        QApplication::sendEvent(view, &e);
        QApplication::processEvents();
        return bFound;
    };
    EXPECT_FALSE(choose("Масштаб 100 %")) << "greyed at 100 %";
    EXPECT_TRUE(choose("Увеличить"));
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, 1.25);
    EXPECT_TRUE(choose("Уменьшить"));
    EXPECT_TRUE(choose("Уменьшить"));
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, 0.8);
    EXPECT_TRUE(choose("Весь рисунок"));
    EXPECT_GT(dlg->m_dZoom, 1.0);
    for (int i = 0; i < 12; ++i)
        Key(Qt::Key_Equal);
    EXPECT_FALSE(choose("Увеличить")) << "greyed at 800 %";
    EXPECT_TRUE(choose("Масштаб 100 %"));
    EXPECT_DOUBLE_EQ(dlg->m_dZoom, 1.0);
}

// The fit shows every node of a wide tree and of a deep one, each at its place, scaled.
TEST_F(ZoomTest, FitShowsEveryNode) {
    std::vector<unsigned> wide = RandomKeys(300, 3);
    std::vector<unsigned> deep(70);
    for (unsigned i = 0; i < deep.size(); ++i)
        deep[i] = i;
    for (const auto* keys : {&wide, &deep}) {
        CDisplayTree empty;
        dlg->m_tree.Swap(empty);
        for (unsigned k : *keys)
            dlg->m_tree.Insert(k);
        // Marked, each node's fill differs from the canvas.
        WalkPreOrder(dlg->m_tree.m_pRoot, [](const CTreeNode* p) {
            const_cast<CTreeNode*>(p)->m_pInfo->nMark = MARK_PATH;
        });
        dlg->Redraw(50, 20);
        Key(Qt::Key_9);
        ASSERT_LT(dlg->m_dZoom, 0.1);
        const QImage shot = Shot();
        const std::vector<QPoint> centres = Centres();
        ASSERT_EQ(centres.size(), keys->size());
        for (QPoint centre : centres) {
            const QPointF p = Shown(centre);
            ASSERT_TRUE(InView(p)) << centre.x() << "," << centre.y();
            // The fill, the outline of a node drawn as a dot, or a mix of the two: never
            // the canvas.
            const QRgb c = shot.pixel(static_cast<int>(std::floor(p.x())),
                                      static_cast<int>(std::floor(p.y())));
            EXPECT_TRUE(qBlue(c) >= 0xF0 && std::abs(qRed(c) - qGreen(c)) <= 2)
                << centre.x() << "," << centre.y() << ": " << std::hex << c;
        }
        EXPECT_EQ(dlg->m_nHPos, 0);
        EXPECT_EQ(dlg->m_nVPos, 0);
        Key(Qt::Key_0);
    }
}

// A zoomed view after a redraw is drawn from the nodes that can reach it, as the redraw's walk
// placed them, with nothing recorded: pixel for pixel the view drawn from the whole record, at
// every zoom of the table from the largest to the least that shows shapes (and below it, where
// the record draws), scrolled to corners and across the lit node, with path marks.
TEST_F(ZoomTest, ViewFromThePlacesIsTheViewFromTheRecord) {
    const std::vector<unsigned> keys = RandomKeys(400, 8);
    for (unsigned k : keys)
        dlg->m_tree.Insert(k);
    std::uint32_t i = 0;
    WalkPreOrder(dlg->m_tree.m_pRoot, [&](const CTreeNode* p) {
        if (i++ % 3 == 0)
            const_cast<CTreeNode*>(p)->m_pInfo->nMark = MARK_PATH;
    });
    const auto redraw = [&] {
        dlg->m_tree.Locate(false, dlg->m_tree.m_pRoot, keys[5])->m_pInfo->nMark = MARK_HIGHLIGHT;
        dlg->m_tree.m_pParent = nullptr;
        dlg->Redraw(50, 20);
        ASSERT_TRUE(dlg->m_bLit);
    };
    redraw();
    for (int n = 0; n < 30; ++n)
        Key(Qt::Key_Equal);
    ASSERT_DOUBLE_EQ(dlg->m_dZoom, 8.0);
    int nZooms = 0;
    while (true) {
        ++nZooms;
        const int hMax = std::min(Bar(IDC_HSCROLL)->maximum(), 65535);
        const int vMax = std::min(Bar(IDC_VSCROLL)->maximum(), 65535);
        redraw();
        const QPointF lit = Shown(QPointF(dlg->m_ptLit.x, dlg->m_ptLit.y));
        const int hLit = std::clamp(dlg->m_nHPos + static_cast<int>(lit.x()) - kViewX, 0, hMax);
        const int vLit = std::clamp(dlg->m_nVPos + static_cast<int>(lit.y()) - kViewY, 0, vMax);
        for (const auto& [h, v] : {std::pair{0, 0}, std::pair{hMax, vMax},
                                   std::pair{hMax / 3, vMax / 2}, std::pair{hLit, vLit}}) {
            redraw();
            dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, static_cast<UINT>(h));
            dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, static_cast<UINT>(v));
            const QImage fromPlaces = Shot();
            EXPECT_FALSE(dlg->m_dcCanvas.m_hDC->recording->Complete() && dlg->m_dZoom >= 0.125)
                << "recorded at " << dlg->m_dZoom;
            dlg->RecordWholePicture();
            const QImage fromRecord = Shot();
            ASSERT_EQ(fromPlaces, fromRecord) << dlg->m_dZoom << " at " << h << "," << v;
        }
        const double dZoom = dlg->m_dZoom;
        Key(Qt::Key_Minus);
        if (dlg->m_dZoom == dZoom)
            break;
    }
    EXPECT_GE(nZooms, 20) << "every step of the table, then the fit";
}

// Back at 100 % the view is the canvas at the offsets, with the canvas's scroll ranges, whatever
// the zooming did before.
TEST_F(ZoomTest, HundredPercentIsTheCanvasAgain) {
    Fill({50, 25, 75, 10, 30, 60, 90, 5, 95, 1, 7, 99, 97});
    std::mt19937 rng(11);
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 5; ++i) {
            switch (rng() % 4) {
            case 0:
                Key(Qt::Key_Equal);
                break;
            case 1:
                Key(Qt::Key_Minus);
                break;
            case 2:
                Wheel(QPoint(kViewX + static_cast<int>(rng() % kViewW),
                             kViewY + static_cast<int>(rng() % kViewH)),
                      rng() % 2 ? 120 : -120);
                break;
            default:
                dlg->Scroll(WM_HSCROLL, SB_PAGERIGHT);
                dlg->Scroll(WM_VSCROLL, SB_LINEDOWN);
            }
        }
        Key(Qt::Key_0);
        ASSERT_DOUBLE_EQ(dlg->m_dZoom, 1.0);
        EXPECT_EQ(Bar(IDC_HSCROLL)->maximum(), 652);
        EXPECT_EQ(Bar(IDC_VSCROLL)->maximum(), 532);
        const int h = dlg->m_nHPos, v = dlg->m_nVPos;
        ASSERT_TRUE(h >= 0 && h <= 652 && v >= 0 && v <= 532) << h << "," << v;
        EXPECT_EQ(Bar(IDC_HSCROLL)->value(), h);
        EXPECT_EQ(Bar(IDC_VSCROLL)->value(), v);
        const QImage shot = Shot();
        for (int y = 0; y < kViewH; ++y)
            for (int x = 0; x < kViewW; ++x)
                ASSERT_EQ(probe::Pixel(shot, kViewX + x, kViewY + y), At(h + x, v + y))
                    << x << "," << y << " at " << h << "," << v;
    }
}

// Zoomed in, Find and Add bring a node outside the view into it; at 100 % neither scrolls.
TEST_F(ZoomTest, FindAndAddBringTheNodeIntoView) {
    Fill({50, 25, 75, 10, 30, 60, 90, 5, 95});
    Command(IDC_FIND, "95");
    EXPECT_EQ(dlg->m_nHPos, 0) << "at 100 % Find does what it always did";
    for (int i = 0; i < 6; ++i)
        Key(Qt::Key_Equal);
    ASSERT_DOUBLE_EQ(dlg->m_dZoom, 4.0);
    dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, 0);
    dlg->Scroll(WM_VSCROLL, SB_THUMBTRACK, 0);
    for (const auto& [nID, key] : {std::pair{IDC_FIND, "95"},
                                   {IDC_FIND, "5"},
                                   {IDC_ADD, "96"},
                                   {IDC_ADD, "4"},
                                   {IDC_FIND, "50"}}) {
        Command(nID, key);
        ASSERT_TRUE(dlg->m_bLit);
        ASSERT_EQ(dlg->m_nLitKey, QString(key).toUInt());
        EXPECT_TRUE(InView(Shown(QPointF(dlg->m_ptLit.x, dlg->m_ptLit.y)))) << key;
        // The lit fill shows there, beside the label.
        const QPointF below = Shown(QPointF(dlg->m_ptLit.x, dlg->m_ptLit.y + 14));
        if (InView(below)) {
            EXPECT_EQ(
                probe::Pixel(Shot(), static_cast<int>(below.x()), static_cast<int>(below.y())),
                nodestyle::kHighlightFill)
                << key;
        }
    }
    // A command that lights nothing keeps the view.
    const int h = dlg->m_nHPos, v = dlg->m_nVPos;
    Command(IDC_DELETE, "60");
    EXPECT_EQ(dlg->m_nHPos, h);
    EXPECT_EQ(dlg->m_nVPos, v);
}

// Zooming changes nothing but the view: the tree, its marks, the caption, the canvas and the
// exported picture are the same, and the screen reader hears the zoom.
TEST_F(ZoomTest, ZoomChangesOnlyTheView) {
    Fill({50, 25, 75, 10, 30, 60, 90, 5, 95, 1, 7});
    dlg->m_tree.Locate(false, dlg->m_tree.m_pRoot, 30u)->m_pInfo->nMark = MARK_PATH;
    dlg->Redraw(50, 20);
    QTemporaryDir dir;
    const auto exported = [&] {
        const QByteArray path = dir.filePath("tree.png").toLocal8Bit();
        WriteError error;
        EXPECT_TRUE(dlg->SavePicture(path.constData(), PictureFormats()[0], &error));
        QFile file(QString::fromLocal8Bit(path));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    };
    const TreeSnapshot tree = TakeSnapshot(dlg->m_tree);
    const QString caption = Caption();
    const QImage canvas = Canvas().copy();
    const QByteArray picture = exported();
    const std::string description = dlg->GetAccessibleDescription();
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    EXPECT_TRUE(TakeSnapshot(dlg->m_tree) == tree);
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(Canvas().copy(), canvas);
    EXPECT_EQ(exported(), picture);
    EXPECT_EQ(dlg->GetAccessibleDescription(), cp1251::FromUtf8("Масштаб 50 %. ") + description);
    Key(Qt::Key_0);
    EXPECT_EQ(dlg->GetAccessibleDescription(), description);
}

// Zoomed, the bars range over the whole zoomed picture: an arrow is a pixel, a page a view.
TEST_F(ZoomTest, BarsRangeOverTheZoomedPicture) {
    std::vector<unsigned> keys(60);
    for (unsigned i = 0; i < keys.size(); ++i)
        keys[i] = i * 7919 % 1000;
    Fill(keys);
    Key(Qt::Key_Equal);
    const RECT rc = dlg->PictureRect();
    const int cx = static_cast<int>(std::ceil((rc.right - rc.left) * 1.25 - 1e-6));
    const int cy = static_cast<int>(std::ceil((rc.bottom - rc.top) * 1.25 - 1e-6));
    EXPECT_EQ(Bar(IDC_HSCROLL)->maximum(), cx - kViewW);
    EXPECT_EQ(Bar(IDC_VSCROLL)->maximum(), cy - kViewH);
    dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, 10);
    dlg->Scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(dlg->m_nHPos, 11);
    dlg->Scroll(WM_HSCROLL, SB_PAGERIGHT);
    EXPECT_EQ(dlg->m_nHPos, 11 + kViewW);
    dlg->Scroll(WM_HSCROLL, SB_THUMBTRACK, static_cast<UINT>(cx - kViewW));
    dlg->Scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(dlg->m_nHPos, cx - kViewW);
    // The picture's right edge is the view's right edge there.
    EXPECT_NEAR(Shown(QPointF(rc.right, 0)).x(), kViewX + kViewW, 1.0);
}

// Dragging the thumb over a zoomed picture wider than a scroll message's 16 bits of position
// reaches every offset.
TEST_F(ZoomTest, ThumbReachesPastSixteenBits) {
    Fill(RandomKeys(2000, 17));
    for (int i = 0; i < 12; ++i)
        Key(Qt::Key_Equal);
    ASSERT_DOUBLE_EQ(dlg->m_dZoom, 8.0);
    QScrollBar* bar = Bar(IDC_HSCROLL);
    ASSERT_GT(bar->maximum(), 200000);
    for (int at : {70000, 65535, 65536, 131072 + 17, bar->maximum()}) {
        bar->setSliderPosition(at);
        EXPECT_EQ(dlg->m_nHPos, at);
    }
}

} // namespace

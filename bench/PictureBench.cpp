#include "bench/LayoutWalk.h"
#include "bench/Paired.h"
#include "bench/XFloors.h"
#include "platform/qt/HostDialog.h"
#include "raster/LabelFont.h"
#include "raster/Raster.h"
#include "support/Probe.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QtGui/qguiapplication_platform.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

// The program's dialog, counting the paint messages that reach it.
class CBenchDlg : public CMainDlg {
public:
    CBenchDlg()
        : CMainDlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                   dialogshape::kScrollView, nullptr) {}
    int nPaints = 0;
    void Scroll(UINT code) {
        WindowProc(WM_HSCROLL, MAKEWPARAM(static_cast<WORD>(code), 0),
                   reinterpret_cast<LPARAM>(m_wndHScroll.m_hWnd));
    }
    QWidget* Surface() const { return m_hWnd->host->Surface(); }

protected:
    void OnPaint() {
        ++nPaints;
        CMainDlg::OnPaint();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBenchDlg, CMainDlg)
ON_WM_PAINT()
END_MESSAGE_MAP()

QSize ClientSize(int which) {
    switch (which) {
    case 502:
        return {502, 240};
    case 1920:
        return {1920, 1080};
    default:
        return {3840, 2160};
    }
}

std::unique_ptr<CBenchDlg> MakeDialog(int size) {
    auto dlg = std::make_unique<CBenchDlg>();
    dlg->Create(IDD_MAIN);
    probe::Widget(*dlg)->resize(ClientSize(size));
    QApplication::processEvents();
    return dlg;
}

void Fill(CDisplayTree& tree, long n, bool chain) {
    std::mt19937 rng(99);
    for (long i = 0; i < n; ++i)
        tree.Insert(chain ? static_cast<std::uint32_t>(i) : rng());
}

// A dialog at a client size with a tree of n keys, random or a rising chain, drawn once.
std::shared_ptr<CBenchDlg> DialogWithTree(int size, long n, bool chain = false) {
    std::shared_ptr<CBenchDlg> dlg = MakeDialog(size);
    Fill(dlg->m_tree, n, chain);
    dlg->Redraw(50, 20);
    return dlg;
}

WorkloadMaker Redraws(long n, int size, bool chain = false) {
    return [=]() -> std::optional<Workload> {
        auto dlg = DialogWithTree(size, n, chain);
        return Workload{[dlg] { dlg->Redraw(50, 20); }};
    };
}

// A memset of the bytes a buffer of nPixels pixels holds.
Workload Memset(std::uint64_t nPixels) {
    auto bytes = std::make_shared<std::vector<unsigned char>>(nPixels * 4);
    return Workload{[bytes] {
        std::memset(bytes->data(), 0xC0, bytes->size());
        benchmark::ClobberMemory();
    }};
}

// The floor of a redraw: a memset of as many pixels as the redraw stores.
WorkloadMaker WrittenPixels(long n, int size, bool chain = false) {
    return [=]() -> std::optional<Workload> {
        auto dlg = DialogWithTree(size, n, chain);
        CTiledImage& canvas = *probe::Target(dlg->m_dcCanvas.m_hDC);
        canvas.ClearWrittenPixels();
        dlg->Redraw(50, 20);
        return Memset(std::max<std::uint64_t>(canvas.WrittenPixels(), 1));
    };
}

// The floor of a redraw: the layout walk of a plain tree of its shape, and a memset of as
// many pixels as the redraw stores.
WorkloadMaker LayoutAndPixels(long n, int size) {
    return [=]() -> std::optional<Workload> {
        auto dlg = DialogWithTree(size, n);
        CTiledImage& canvas = *probe::Target(dlg->m_dcCanvas.m_hDC);
        canvas.ClearWrittenPixels();
        dlg->Redraw(50, 20);
        const Workload walk = BareLayoutWalk(n, 99); // the keys Fill gives the dialog
        const Workload pixels = Memset(std::max<std::uint64_t>(canvas.WrittenPixels(), 1));
        return Workload{[walk, pixels] {
            walk.run();
            pixels.run();
        }};
    };
}

// The floor of a redraw of the nodes in view: the layout walk of a plain tree of its shape,
// and for each node whose circle reaches the canvas a copy of a ready 41 by 41 image (its
// circle, outline and label) into an image of the canvas's size.
WorkloadMaker LayoutAndStamps(long n, int size) {
    return [=]() -> std::optional<Workload> {
        auto dlg = DialogWithTree(size, n);
        dlg->RecordWholePicture();
        const QSize c = ClientSize(size);
        const QRect canvas(0, 0, 2 * c.width(), 3 * c.height());
        auto places = std::make_shared<std::vector<QPoint>>();
        dlg->m_dcCanvas.m_hDC->recording->ForEach([&](const raster::DrawCall& call) {
            if (call.kind == raster::DrawCall::Ellipse &&
                canvas.intersects(QRect(call.a, call.b, 41, 41)))
                places->emplace_back(call.a, call.b);
        });
        const Workload walk = BareLayoutWalk(n, 99);
        auto image = std::make_shared<QImage>(canvas.size(), QImage::Format_RGB32);
        image->fill(0xFFC0C0C0);
        auto stamp = std::make_shared<QImage>(41, 41, QImage::Format_RGB32);
        stamp->fill(0xFF0000FF);
        return Workload{[walk, places, image, stamp] {
            walk.run();
            for (const QPoint& at : *places)
                raster::Copy(*image, at.x(), at.y(), 41, 41, *stamp, 0, 0);
            benchmark::ClobberMemory();
        }};
    };
}

// A memset of the whole canvas, as a full image would need: a reference, not a floor.
WorkloadMaker WholeCanvas(int size) {
    return [=]() -> std::optional<Workload> {
        const QSize c = ClientSize(size);
        return Memset(static_cast<std::uint64_t>(2 * c.width()) * (3 * c.height()));
    };
}

// What a program would use instead: Qt's painter drawing the same calls (the clear, the lines,
// circles and labels, aliased with 1-pixel pens) into an image of the canvas's size.
WorkloadMaker QtPainterRedraws(long n, int size) {
    return [=]() -> std::optional<Workload> {
        auto dlg = DialogWithTree(size, n);
        dlg->RecordWholePicture();
        const CDrawnPicture* record = dlg->m_dcCanvas.m_hDC->recording.get();
        const QSize c = ClientSize(size);
        auto image = std::make_shared<QImage>(2 * c.width(), 3 * c.height(), QImage::Format_RGB32);
        const QFont font = LabelFont();
        return Workload{[dlg, record, image, font] {
            QPainter painter(image.get());
            painter.setFont(font);
            const int ascent = QFontMetrics(font).ascent();
            record->ForEach([&](const raster::DrawCall& call) {
                switch (call.kind) {
                case raster::DrawCall::Fill:
                    painter.fillRect(call.a, call.b, call.c, call.d, QColor(call.pen));
                    break;
                case raster::DrawCall::Line:
                    painter.setPen(QPen(QColor(call.pen), 0));
                    painter.drawLine(call.a, call.b, call.c, call.d);
                    break;
                case raster::DrawCall::Ellipse:
                    painter.setPen(QPen(QColor(call.pen), 0));
                    painter.setBrush(QColor(call.brush));
                    painter.drawEllipse(
                        QRect(call.a, call.b, call.c - call.a - 1, call.d - call.b - 1));
                    break;
                case raster::DrawCall::Text:
                    painter.setPen(QColor(call.pen));
                    painter.drawText(call.a, call.b + ascent,
                                     call.pFont->Unicode(call.psz, call.d));
                    break;
                }
            });
        }};
    };
}

WorkloadMaker CanvasClears(int size) {
    return [=]() -> std::optional<Workload> {
        std::shared_ptr<CBenchDlg> dlg = MakeDialog(size);
        const QSize c = ClientSize(size);
        return Workload{[dlg, c] {
            dlg->m_dcCanvas.FillSolidRect(0, 0, 2 * c.width(), 3 * c.height(), nodestyle::kCanvas);
        }};
    };
}

// A rebuild of the canvas with 1,000 random keys on it (the size message's work).
WorkloadMaker Rebuilds(int size) {
    return [=]() -> std::optional<Workload> {
        auto dlg = DialogWithTree(size, 1000);
        return Workload{[dlg] { dlg->RebuildCanvas(FALSE); }};
    };
}

// The floor of a rebuild: making and filling the tiles it touches, in the bytes they hold,
// and no others.
WorkloadMaker TouchedTiles(int size) {
    return [=]() -> std::optional<Workload> {
        auto dlg = DialogWithTree(size, 1000);
        const CTiledImage& canvas = *probe::Target(dlg->m_dcCanvas.m_hDC);
        const std::size_t nTiles = canvas.StoredTiles();
        const std::size_t nTileBytes = nTiles ? canvas.StoredBytes() / nTiles : 0;
        return Workload{[nTiles, nTileBytes] {
            std::vector<std::unique_ptr<std::uint8_t[]>> tiles(nTiles);
            for (auto& tile : tiles) {
                tile = std::make_unique_for_overwrite<std::uint8_t[]>(nTileBytes);
                std::fill_n(tile.get(), nTileBytes, std::uint8_t{0});
            }
            benchmark::DoNotOptimize(tiles.data());
        }};
    };
}

// Allocating an image of the canvas size and filling it: what a full bitmap would cost.
WorkloadMaker AllocatesAndFills(int size) {
    return [=]() -> std::optional<Workload> {
        const QSize c = ClientSize(size);
        return Workload{[c] {
            QImage image(2 * c.width(), 3 * c.height(), QImage::Format_RGB32);
            image.fill(0xFFC0C0C0);
            benchmark::DoNotOptimize(image.constBits());
        }};
    };
}

// A paint of the view, and a one-pixel scroll followed by its paint.
WorkloadMaker ViewPaints() {
    return []() -> std::optional<Workload> {
        auto dlg = DialogWithTree(502, 100);
        return Workload{[dlg] { dlg->Surface()->repaint(118, 22, 352, 188); }};
    };
}

// A one-pixel scroll as the program does it, up to what reaches the screen: the update it
// asks for is painted and flushed. The server has then done the step before, since Qt waits
// for that before it paints over what it last sent: one round trip a step, as the floor's.
WorkloadMaker ScrollSteps() {
    return []() -> std::optional<Workload> {
        if (qApp->nativeInterface<QNativeInterface::QX11Application>() == nullptr)
            return std::nullopt;
        auto dlg = DialogWithTree(502, 100);
        QWidget* host = probe::Widget(*dlg);
        // Across the whole range and back, so that the thumb moves as often as it does when a
        // user holds an arrow down.
        auto right = std::make_shared<bool>(true);
        return Workload{[dlg, host, right] {
            const int nFrom = dlg->m_nHPos;
            dlg->Scroll(*right ? SB_LINERIGHT : SB_LINELEFT);
            if (dlg->m_nHPos == nFrom) {
                *right = !*right;
                dlg->Scroll(*right ? SB_LINERIGHT : SB_LINELEFT);
            }
            QCoreApplication::sendPostedEvents(host, QEvent::UpdateRequest);
        }};
    };
}

// The least a Qt program does to show such a block on screen: an opaque widget of the view's
// size that draws the block in its paint event, repainted.
class CBlockWidget : public QWidget {
public:
    QImage block{352, 188, QImage::Format_RGB32};
    CBlockWidget() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        block.fill(0xFFC0C0C0);
        resize(352, 188);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, block); }
};

WorkloadMaker QtBlockPaints() {
    return []() -> std::optional<Workload> {
        auto widget = std::make_shared<CBlockWidget>();
        widget->show();
        QApplication::processEvents();
        return Workload{[widget] { widget->repaint(); }};
    };
}

class CMinimalDialog : public QDialog {
public:
    int nPaints = 0;

protected:
    void paintEvent(QPaintEvent* e) override {
        ++nPaints;
        QDialog::paintEvent(e);
    }
};

// Start-up to the first painted frame: a window made, set up and shown, and the events up to
// its first paint; the last one is torn down untimed. Both of a pair run in this process, so
// the cost of starting a process and the application object is left out of both.
template <class Window, class Make, class Painted>
WorkloadMaker StartUps(Make make, Painted painted) {
    return [=]() -> std::optional<Workload> {
        auto window = std::make_shared<std::unique_ptr<Window>>();
        return Workload{[=] {
                            *window = make();
                            while (!painted(**window))
                                QApplication::processEvents();
                        },
                        [window] {
                            window->reset();
                            QApplication::processEvents();
                        }};
    };
}

WorkloadMaker ProgramStartUps() {
    return StartUps<CBenchDlg>(
        [] {
            auto dlg = std::make_unique<CBenchDlg>();
            dlg->Create(IDD_MAIN);
            return dlg;
        },
        [](const CBenchDlg& dlg) { return dlg.nPaints > 0; });
}

// A Qt dialog with the program's ten kinds of control at their places, and nothing behind
// them: what showing those controls costs by itself.
WorkloadMaker QtControlsStartUps() {
    return StartUps<CMinimalDialog>(
        [] {
            auto dialog = std::make_unique<CMinimalDialog>();
            dialog->resize(502, 240);
            new QLineEdit(dialog.get());
            for (int i = 0; i < 6; ++i)
                (new QPushButton(QStringLiteral("Button"), dialog.get()))->move(6, 39 + 26 * i);
            (new QGroupBox(QStringLiteral("Tree"), dialog.get()))->setGeometry(114, 6, 360, 208);
            (new QScrollBar(Qt::Horizontal, dialog.get()))->setGeometry(114, 221, 366, 17);
            (new QScrollBar(Qt::Vertical, dialog.get()))->setGeometry(480, 13, 15, 208);
            dialog->show();
            return dialog;
        },
        [](const CMinimalDialog& d) { return d.nPaints > 0; });
}

WorkloadMaker MinimalQtStartUps() {
    return StartUps<CMinimalDialog>(
        [] {
            auto dialog = std::make_unique<CMinimalDialog>();
            dialog->resize(502, 240);
            dialog->show();
            return dialog;
        },
        [](const CMinimalDialog& d) { return d.nPaints > 0; });
}

[[maybe_unused]] const bool g_bRegistered = [] {
    for (int size : {502, 1920}) {
        const std::string at = "/" + std::to_string(size);
        for (long n : {10, 100, 1000, 10000}) {
            const std::string redraw = "Redraw/" + std::to_string(n) + at;
            // The pixels a redraw stores, and what Qt's painter takes for the same picture.
            const bool bTargets = size == 1920 && n >= 1000;
            RegisterPair(redraw, Redraws(n, size), "WrittenPixels/" + std::to_string(n) + at,
                         WrittenPixels(n, size), 0);
            RegisterPair(redraw, Redraws(n, size), "QtPainter/" + std::to_string(n) + at,
                         QtPainterRedraws(n, size), bTargets ? 0.5 : 0);
        }
        for (long n : {1000, 10000})
            RegisterPair("Redraw/" + std::to_string(n) + at, Redraws(n, size),
                         "LayoutWalkAndStamps/" + std::to_string(n) + at, LayoutAndStamps(n, size),
                         2.0);
        for (long n : {1000, 10000, 100000})
            RegisterPair("Redraw/" + std::to_string(n) + at, Redraws(n, size),
                         "LayoutWalkAndPixels/" + std::to_string(n) + at, LayoutAndPixels(n, size),
                         2.0);
        RegisterPair("RedrawChain/1000" + at, Redraws(1000, size, true),
                     "WrittenPixels/chain/1000" + at, WrittenPixels(1000, size, true), 0);
        RegisterPair("Redraw/1000" + at, Redraws(1000, size), "MemsetWholeCanvas" + at,
                     WholeCanvas(size), 0);
        RegisterPair("CanvasClear" + at, CanvasClears(size), "MemsetWholeCanvas" + at,
                     WholeCanvas(size), 0);
    }
    for (int size : {502, 1920, 3840}) {
        const std::string at = "/" + std::to_string(size);
        RegisterPair("RebuildCanvas" + at, Rebuilds(size), "TouchedTiles" + at, TouchedTiles(size),
                     0);
    }
    RegisterPair("RebuildCanvas/3840", Rebuilds(3840), "AllocateAndFill/3840",
                 AllocatesAndFills(3840), 0.05);
    RegisterPair("ScrollStep", ScrollSteps(), "XShmPutImageSync", XShmPutImageFloor(), 1.3);
    RegisterPair("ScrollStep", ScrollSteps(), "XCopyAreaSync", XCopyAreaFloor(), 0);
    RegisterPair("PaintView", ViewPaints(), "XShmPutImageSync", XShmPutImageFloor(), 0);
    RegisterPair("ScrollStep", ScrollSteps(), "QtBlockPaint", QtBlockPaints(), 1.2);
    RegisterPair("StartUp", ProgramStartUps(), "StartUpQtControls", QtControlsStartUps(), 1.0);
    RegisterPair("StartUp", ProgramStartUps(), "StartUpMinimalQt", MinimalQtStartUps(), 0);
    return true;
}();

} // namespace

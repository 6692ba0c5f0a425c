#include "platform/qt/HostDialog.h"
#include "raster/Raster.h"
#include "support/Probe.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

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

// Redraw of a tree of range(0) random keys at client size range(1).
void BM_Redraw(benchmark::State& state) {
    auto dlg = MakeDialog(static_cast<int>(state.range(1)));
    Fill(dlg->m_tree, state.range(0), false);
    for (auto _ : state)
        dlg->Redraw(50, 20);
}

void BM_RedrawChain(benchmark::State& state) {
    auto dlg = MakeDialog(static_cast<int>(state.range(1)));
    Fill(dlg->m_tree, state.range(0), true);
    for (auto _ : state)
        dlg->Redraw(50, 20);
}

// Floors of a redraw: the canvas clear alone, and a plain memset of the same bytes.
void BM_CanvasClear(benchmark::State& state) {
    auto dlg = MakeDialog(static_cast<int>(state.range(0)));
    const QSize c = ClientSize(static_cast<int>(state.range(0)));
    for (auto _ : state)
        dlg->m_dcCanvas.FillSolidRect(0, 0, 2 * c.width(), 3 * c.height(), nodestyle::kCanvas);
}

void BM_Memset(benchmark::State& state) {
    const QSize c = ClientSize(static_cast<int>(state.range(0)));
    std::vector<unsigned char> bytes(std::size_t(2 * c.width()) * std::size_t(3 * c.height()) * 4);
    for (auto _ : state) {
        std::memset(bytes.data(), 0xC0, bytes.size());
        benchmark::ClobberMemory();
    }
}

void BM_RebuildCanvas(benchmark::State& state) {
    auto dlg = MakeDialog(static_cast<int>(state.range(0)));
    for (auto _ : state)
        dlg->RebuildCanvas(FALSE);
}

// A size message at range(0): a rebuild of the canvas and a redraw of 1,000 random keys.
void BM_SizeMessage(benchmark::State& state) {
    auto dlg = MakeDialog(static_cast<int>(state.range(0)));
    Fill(dlg->m_tree, 1000, false);
    for (auto _ : state)
        dlg->RebuildCanvas(FALSE);
}

// Floor of a rebuild: allocating an image of the canvas size and filling it.
void BM_AllocateAndFill(benchmark::State& state) {
    const QSize c = ClientSize(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QImage image(2 * c.width(), 3 * c.height(), QImage::Format_RGB32);
        image.fill(0xFFC0C0C0);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The same, the way a rebuild has to do it: the new image made while the old one still
// exists, the old one freed afterwards.
void BM_AllocateBesideOldAndFill(benchmark::State& state) {
    const QSize c = ClientSize(static_cast<int>(state.range(0)));
    auto old = std::make_unique<QImage>(2 * c.width(), 3 * c.height(), QImage::Format_RGB32);
    for (auto _ : state) {
        auto image = std::make_unique<QImage>(2 * c.width(), 3 * c.height(), QImage::Format_RGB32);
        image->fill(0xFFC0C0C0);
        old = std::move(image);
        benchmark::DoNotOptimize(old->constBits());
    }
}

// A paint of the view, and a one-pixel scroll followed by its paint.
void BM_PaintView(benchmark::State& state) {
    auto dlg = MakeDialog(502);
    Fill(dlg->m_tree, 100, false);
    dlg->Redraw(50, 20);
    for (auto _ : state)
        dlg->Surface()->repaint(118, 22, 352, 188);
}

void BM_ScrollStep(benchmark::State& state) {
    auto dlg = MakeDialog(502);
    Fill(dlg->m_tree, 100, false);
    dlg->Redraw(50, 20);
    bool right = true;
    for (auto _ : state) {
        dlg->Scroll(right ? SB_LINERIGHT : SB_LINELEFT);
        right = !right;
        dlg->Surface()->repaint(118, 22, 352, 188);
    }
}

// Floor of both: copying a block of the view's size out of the canvas.
void BM_BlockCopy(benchmark::State& state) {
    QImage canvas(1004, 720, QImage::Format_RGB32), view(352, 188, QImage::Format_RGB32);
    canvas.fill(0xFFC0C0C0);
    int x = 0;
    for (auto _ : state) {
        raster::Copy(view, 0, 0, 352, 188, canvas, x, 0);
        x ^= 1;
        benchmark::DoNotOptimize(view.constBits());
    }
}

// The least a Qt program does to show such a block on screen: an opaque widget of the view's
// size that draws the block in its paint event, repainted.
void BM_QtBlockPaint(benchmark::State& state) {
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
    } widget;
    widget.show();
    QApplication::processEvents();
    for (auto _ : state)
        widget.repaint();
}

// Start-up to the first painted frame: the program's dialog made, set up and shown, against
// a minimal Qt dialog shown until its first paint. Both run in this process, so the cost of
// starting a process and the application object is left out of both.
// Times make() and the event processing up to its first paint; tears down untimed.
template <class Make, class Painted>
void TimeToFirstPaint(benchmark::State& state, Make make, Painted painted) {
    for (auto _ : state) {
        auto window = make();
        while (!painted(*window))
            QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_StartUp(benchmark::State& state) {
    TimeToFirstPaint(
        state,
        [] {
            auto dlg = std::make_unique<CBenchDlg>();
            dlg->Create(IDD_MAIN);
            return dlg;
        },
        [](const CBenchDlg& dlg) { return dlg.nPaints > 0; });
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

// A Qt dialog with the program's ten kinds of control at their places, and nothing behind
// them: what showing those controls costs by itself.
void BM_StartUpQtControls(benchmark::State& state) {
    TimeToFirstPaint(
        state,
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

void BM_StartUpMinimalQt(benchmark::State& state) {
    TimeToFirstPaint(
        state,
        [] {
            auto dialog = std::make_unique<CMinimalDialog>();
            dialog->resize(502, 240);
            dialog->show();
            return dialog;
        },
        [](const CMinimalDialog& d) { return d.nPaints > 0; });
}

} // namespace

BENCHMARK(BM_Redraw)
    ->ArgsProduct({{10, 100, 1000, 10000}, {502, 1920}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawChain)->Args({1000, 502})->Args({1000, 1920})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasClear)->Arg(502)->Arg(1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memset)->Arg(502)->Arg(1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RebuildCanvas)->Arg(502)->Arg(1920)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SizeMessage)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllocateAndFill)->Arg(502)->Arg(1920)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllocateBesideOldAndFill)
    ->Arg(502)
    ->Arg(1920)
    ->Arg(3840)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QtBlockPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpQtControls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpMinimalQt)->Unit(benchmark::kMicrosecond);

#include "bench/Paired.h"
#include "platform/qt/HostDialog.h"
#include "raster/DrawnPicture.h"
#include "raster/PictureIndex.h"
#include "support/Probe.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

// The zoomed view: what a paint costs as the tree grows, against the same paint of a small
// tree, and against filling the view once.

namespace {

// The view of a 1920 by 1080 client.
constexpr int kViewX = 118, kViewY = 22;

class CZoomDlg : public CMainDlg {
public:
    CZoomDlg()
        : CMainDlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                   dialogshape::kScrollView, nullptr) {}
    void Command(UINT nID) { WindowProc(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), 1), 0); }
    void Scroll(UINT message, UINT nPos) {
        HWND bar = (message == WM_HSCROLL ? m_wndHScroll : m_wndVScroll).m_hWnd;
        WindowProc(message, MAKEWPARAM(static_cast<WORD>(SB_THUMBTRACK), static_cast<WORD>(nPos)),
                   reinterpret_cast<LPARAM>(bar));
    }
    QWidget* Surface() const { return m_hWnd->host->Surface(); }
    QRect View() const {
        const RECT rc = ViewRectangle();
        return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    }
    void PaintView() { Surface()->repaint(View()); }
};

// A dialog at 1920 by 1080 with n random keys, drawn once.
std::shared_ptr<CZoomDlg> ZoomDialog(long n) {
    auto dlg = std::make_shared<CZoomDlg>();
    dlg->Create(IDD_MAIN);
    probe::Widget(*dlg)->resize(1920, 1080);
    QApplication::processEvents();
    std::mt19937 rng(99);
    for (long i = 0; i < n; ++i)
        dlg->m_tree.Insert(rng());
    dlg->Redraw(50, 20);
    return dlg;
}

// A paint at 50 % with the view in the middle of the picture.
WorkloadMaker HalfZoomPaints(long n) {
    return [=]() -> std::optional<Workload> {
        auto dlg = ZoomDialog(n);
        for (int i = 0; i < 3; ++i)
            dlg->Command(ID_VIEW_ZOOM_OUT);
        const RECT rc = dlg->PictureRect();
        const QRect view = dlg->View();
        const double half = dlg->m_dZoom / 2;
        dlg->Scroll(WM_HSCROLL, static_cast<UINT>(std::max(0.0, (rc.right - rc.left) * half -
                                                                    view.width() / 2.0)));
        dlg->Scroll(WM_VSCROLL, static_cast<UINT>(std::max(0.0, (rc.bottom - rc.top) * half -
                                                                    view.height() / 2.0)));
        dlg->PaintView();
        return Workload{[dlg] { dlg->PaintView(); }};
    };
}

WorkloadMaker FitPaints(long n) {
    return [=]() -> std::optional<Workload> {
        auto dlg = ZoomDialog(n);
        dlg->Command(ID_VIEW_ZOOM_FIT);
        dlg->PaintView();
        return Workload{[dlg] { dlg->PaintView(); }};
    };
}

// The floor of any paint of the view: an opaque widget of its size filled once, repainted.
class CFillWidget : public QWidget {
public:
    explicit CFillWidget(QSize size) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0xC0C0C0)); }
};

WorkloadMaker ViewFills() {
    return []() -> std::optional<Workload> {
        auto dlg = ZoomDialog(0);
        auto widget = std::make_shared<CFillWidget>(dlg->View().size());
        widget->show();
        QApplication::processEvents();
        return Workload{[widget] { widget->repaint(); }};
    };
}

// A zoom step from 100 % and its paint, just after a redraw: the step builds the picture's
// index too.
WorkloadMaker ZoomSteps(long n) {
    return [=]() -> std::optional<Workload> {
        auto dlg = ZoomDialog(n);
        return Workload{[dlg] {
                            dlg->Command(ID_VIEW_ZOOM_OUT);
                            dlg->PaintView();
                        },
                        [dlg] {
                            dlg->Command(ID_VIEW_ZOOM_RESET);
                            dlg->Redraw(50, 20);
                        }};
    };
}

// A frame of a 60 Hz screen, spent waiting.
WorkloadMaker Frames() {
    return []() -> std::optional<Workload> {
        return Workload{[] {
            QElapsedTimer timer;
            timer.start();
            while (timer.nsecsElapsed() < 16'000'000)
                ;
        }};
    };
}

// What the index of a picture takes, per node.
void BM_PictureIndexBytes(benchmark::State& state) {
    auto dlg = ZoomDialog(state.range(0));
    dlg->RecordWholePicture();
    const CDrawnPicture& record = *dlg->m_dcCanvas.m_hDC->recording;
    std::size_t nBytes = 0;
    for (auto _ : state)
        nBytes = record.Index().Bytes();
    state.counters["bytes_per_node"] = static_cast<double>(nBytes) / state.range(0);
}
BENCHMARK(BM_PictureIndexBytes)->Arg(100000)->Arg(1000000)->Iterations(1);

[[maybe_unused]] const bool g_bRegistered = [] {
    RegisterPair("ZoomedPaint/50%/100000", HalfZoomPaints(100000), "ZoomedPaint/50%/1000",
                 HalfZoomPaints(1000), 2.0);
    RegisterPair("FitPaint/1000000", FitPaints(1000000), "FillView", ViewFills(), 4.0);
    RegisterPair("ZoomStep/100000", ZoomSteps(100000), "Frame16ms", Frames(), 1.0);
    return true;
}();

} // namespace

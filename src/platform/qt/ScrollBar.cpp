/*
 * Sets and reads the position, range and page of a scroll-bar control through its QScrollBar. Each
 * call first passes through BarOf, which accepts only SB_CTL on a scroll-bar window, and both
 * setters block the bar's signals while they change it.
 */
#include "platform/ScrollBar.h"

#include "platform/Unsupported.h"
#include "platform/qt/Records.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace {

QScrollBar* BarOf(HWND hWnd, int nBar) {
    if (nBar != SB_CTL || hWnd == nullptr || hWnd->kind != WndKind::ScrollBar)
        AfxUnsupported("scroll functions: only scroll-bar controls");
    return static_cast<QScrollBar*>(hWnd->widget.data());
}

} // namespace

int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL) {
    QScrollBar* bar = BarOf(hWnd, nBar);
    const int old = bar->sliderPosition();
    // Blocked so that a position set by code sends no scroll message back; during a scroll
    // action this also replaces the step Qt took.
    const QSignalBlocker blocker(bar);
    bar->setSliderPosition(nPos);
    // The slider position is already clamped to the range, so the value follows it: in a range of
    // 0 to 100, asking for 150 gives 100 in both.
    bar->setValue(bar->sliderPosition());
    return old;
}

BOOL GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi) {
    const QScrollBar* bar = BarOf(hWnd, nBar);
    if (lpsi == nullptr)
        return FALSE;
    if (lpsi->fMask & SIF_RANGE) {
        lpsi->nMin = bar->minimum();
        lpsi->nMax = bar->maximum();
    }
    if (lpsi->fMask & SIF_PAGE)
        lpsi->nPage = static_cast<UINT>(bar->pageStep());
    if (lpsi->fMask & SIF_POS)
        lpsi->nPos = bar->value();
    if (lpsi->fMask & SIF_TRACKPOS)
        lpsi->nTrackPos = bar->sliderPosition();
    return TRUE;
}

BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL) {
    QScrollBar* bar = BarOf(hWnd, nBar);
    const QSignalBlocker blocker(bar);
    bar->setRange(nMinPos, nMaxPos);
    // A page is a quarter of the range: 0 to 200 gives 50. A range of 0 to 3 would give 0, so at
    // least 1 is kept and paging still moves.
    bar->setPageStep(std::max(1, (nMaxPos - nMinPos) / 4));
    return TRUE;
}

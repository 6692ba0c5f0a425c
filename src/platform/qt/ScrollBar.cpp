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
    bar->setValue(bar->sliderPosition());
    return old;
}

BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL) {
    QScrollBar* bar = BarOf(hWnd, nBar);
    const QSignalBlocker blocker(bar);
    bar->setRange(nMinPos, nMaxPos);
    bar->setPageStep(std::max(1, (nMaxPos - nMinPos) / 4));
    return TRUE;
}

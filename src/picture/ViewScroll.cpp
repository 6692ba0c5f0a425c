#include "window/MainDlg.h"

namespace {

// The new offset for a scroll code, or false when the handler has nothing to do. A line step
// is one pixel, a page is the view's size; the offset stays within 0 .. nLimit.
bool Step(UINT nSBCode, UINT nPos, int nPage, int nLimit, int& nOffset) {
    switch (nSBCode) {
    case SB_LINELEFT:
    case SB_LEFT:
        if (nOffset <= 0)
            return false;
        --nOffset;
        return true;
    case SB_LINERIGHT:
    case SB_RIGHT:
        if (nOffset >= nLimit)
            return false;
        ++nOffset;
        return true;
    case SB_PAGELEFT:
        nOffset = nOffset < nPage ? 0 : nOffset - nPage;
        return true;
    case SB_PAGERIGHT:
        nOffset = nOffset > nLimit - nPage ? nLimit : nOffset + nPage;
        return true;
    case SB_THUMBTRACK:
        nOffset = static_cast<int>(nPos);
        return true;
    default: // SB_THUMBPOSITION, SB_ENDSCROLL and anything else
        return false;
    }
}

// A message carries the thumb's place in 16 bits; a zoomed picture may range further, and
// then the bar tells the whole of it.
UINT TrackPosition(CScrollBar& bar, UINT nSBCode, UINT nPos, int nLimit) {
    if (nSBCode != SB_THUMBTRACK || nLimit <= 0xFFFF)
        return nPos;
    SCROLLINFO si{};
    bar.GetScrollInfo(&si, SIF_TRACKPOS);
    return static_cast<UINT>(si.nTrackPos);
}

} // namespace

// What the view shows moves with the offset, and only what the move uncovers is painted; a
// step that leaves the offset where it was repaints the view.
void CMainDlg::ScrollView(RECT rcFrame, int dx, int dy) {
    if (dx == 0 && dy == 0) {
        InvalidateView(rcFrame);
        return;
    }
    const RECT rcView = ViewRect(rcFrame);
    ScrollWindow(dx, dy, &rcView, &rcView);
}

void CMainDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    const RECT rcFrame = FrameRect(), rcView = ViewRect(rcFrame);
    const int nPage = rcView.right - rcView.left;
    const int nLimit = ZoomedLimit(rcView, false);
    const int nOld = m_nHPos;
    nPos = TrackPosition(m_wndHScroll, nSBCode, nPos, nLimit);
    if (!Step(nSBCode, nPos, nPage, nLimit, m_nHPos))
        return;
    ScrollView(rcFrame, nOld - m_nHPos, 0);
    m_wndHScroll.SetScrollPos(m_nHPos, TRUE);
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CMainDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    const RECT rcFrame = FrameRect(), rcView = ViewRect(rcFrame);
    const int nPage = rcView.bottom - rcView.top;
    const int nLimit = ZoomedLimit(rcView, true);
    const int nOld = m_nVPos;
    nPos = TrackPosition(m_wndVScroll, nSBCode, nPos, nLimit);
    if (!Step(nSBCode, nPos, nPage, nLimit, m_nVPos))
        return;
    ScrollView(rcFrame, 0, nOld - m_nVPos);
    m_wndVScroll.SetScrollPos(m_nVPos, TRUE);
    CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

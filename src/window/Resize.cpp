#include "window/MainDlg.h"

namespace {

// The horizontal scroll bar may neither rise above this line nor shrink below this width;
// a size that would break either is refused whole.
constexpr LONG kMinScrollTop = 60;
constexpr LONG kMinScrollWidth = 120;

} // namespace

// Moves the controls by the change since the last accepted size, then rebuilds the canvas.
void CMainDlg::OnSize(UINT, int cx, int cy) {
    Default();
    if (!IsWindow(m_wndHScroll.m_hWnd))
        return;
    const LONG dx = cx - m_rcClient.right, dy = cy - m_rcClient.bottom;

    const RECT h = ClientRectOf(m_wndHScroll);
    if (h.top + dy < kMinScrollTop || (h.right + dx) - h.left < kMinScrollWidth)
        return;
    m_wndHScroll.MoveWindow(h.left, h.top + dy, h.right + dx - h.left, h.bottom - h.top, TRUE);

    const RECT v = ClientRectOf(m_wndVScroll);
    m_wndVScroll.MoveWindow(v.left + dx, v.top, v.right - v.left, v.bottom + dy - v.top, TRUE);

    const RECT g = ClientRectOf(m_wndGroup);
    m_wndGroup.MoveWindow(g.left, g.top, g.right + dx - g.left, g.bottom + dy - g.top, TRUE);

    RebuildCanvas(FALSE);
    if (StepsInProgress())
        ShowStep(m_nStepShown); // the frame shown, on the new canvas
    InvalidateView(RECT{g.left, g.top, g.right + dx, g.bottom + dy});
}

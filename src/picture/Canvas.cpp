#include "window/MainDlg.h"

void CMainDlg::PreparePictureContext(CDC& dc) {
    dc.SetBkMode(TRANSPARENT);
    if (HGDIOBJ hFont = GetStockObject(SYSTEM_FIXED_FONT))
        CDC::SelectGdiObject(dc.m_hDC, hFont);
}

void CMainDlg::RebuildCanvas(BYTE bFirst) {
    CPaintDC dcRef(this);
    const bool bReached = BeyondCanvas(); // the view reached beyond the old canvas
    GetClientRect(&m_rcClient);
    // The old bitmap stays selected until the new one replaces it; it goes at the end of
    // this function.
    CBitmap bmpOld;
    if (bFirst) {
        m_dcCanvas.Attach(CreateCompatibleDC(dcRef.m_hDC));
        // The canvas keeps the whole picture too, beyond its edges, for the picture's export.
        RecordPicture(m_dcCanvas.m_hDC);
    } else {
        bmpOld.Attach(m_bmpCanvas.Detach());
    }
    const int cx = m_nXScale * m_rcClient.right, cy = m_nYScale * m_rcClient.bottom;
    m_bmpCanvas.Attach(CreateCompatibleBitmap(dcRef.m_hDC, cx, cy));
    CDC::SelectGdiObject(m_dcCanvas.m_hDC, m_bmpCanvas.m_hObject);
    bmpOld.DeleteObject();
    // The new bitmap is not filled here: the Redraw below clears the whole canvas before
    // anything can show it, so a fill here would only write every pixel twice.
    if (bFirst)
        PreparePictureContext(m_dcCanvas);
    // Each bar runs over the canvas less the view, to the greatest offset the view can take.
    const RECT rcView = ViewRect(FrameRect());
    m_wndHScroll.SetScrollRange(0, cx - (rcView.right - rcView.left), TRUE);
    m_wndVScroll.SetScrollRange(0, cy - (rcView.bottom - rcView.top), TRUE);
    // Such a view takes its ranges and offsets afresh.
    m_rcScrolled = bReached ? RECT{0, 0, -1, -1} : RECT{0, 0, cx, cy};
    // Every redraw has drawn its lit node, and none is lit now.
    m_onlyLit = OnlyLit{false, 0};
    Redraw(50, 20);
}

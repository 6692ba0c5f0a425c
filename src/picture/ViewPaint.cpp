#include "window/MainDlg.h"

void CMainDlg::OnPaint() {
    CPaintDC dc(this);
    if (IsIconic()) {
        SendMessageA(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC), 0);
        const int cxIcon = GetSystemMetrics(SM_CXICON), cyIcon = GetSystemMetrics(SM_CYICON);
        RECT rc;
        GetClientRect(&rc);
        const int x = ((rc.right - rc.left) - cxIcon + 1) / 2;
        const int y = ((rc.bottom - rc.top) - cyIcon + 1) / 2;
        DrawIcon(dc.m_hDC, x, y, m_hIcon);
        return;
    }
    // A screen of more pixels than the canvas's shows the picture drawn at them, from its
    // record, as the zoomed view does.
    m_bFineScreen = GetDeviceCaps(dc.m_hDC, LOGPIXELSX) != 96;
    if (m_bFineScreen)
        RecordWholePicture();
    const RECT rcView = ViewRect(FrameRect());
    double x, y;
    ViewOrigin(rcView, x, y);
    if (m_dZoom != 1.0 || ShowsBeyondCanvas(rcView, x, y)) {
        // The picture as shapes at the zoom; at 100 %, beyond the canvas, as the canvas's
        // pixels would be there. Unless it is recorded already, it is drawn from the nodes
        // that reach the view, but for the dots of a view zoomed far out.
        if (m_bUnrecorded && ShowsShapesAt(m_dZoom)) {
            PaintViewFromPlaces(dc.m_hDC, rcView, x, y);
        } else {
            RecordWholePicture();
            PlayPicture(dc.m_hDC, rcView, m_dcCanvas.m_hDC, x, y, m_dZoom);
        }
        Default();
        return;
    }
    BitBlt(dc.m_hDC, rcView.left, rcView.top, rcView.right - rcView.left,
           rcView.bottom - rcView.top, m_dcCanvas.m_hDC, m_nHPos, m_nVPos, SRCCOPY);
    Default();
}

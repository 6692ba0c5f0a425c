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
    if (m_dZoom != 1.0 || m_bFineScreen)
        RecordWholePicture();
    const RECT rcView = ViewRect(FrameRect());
    double x, y;
    ViewOrigin(rcView, x, y);
    if (m_dZoom != 1.0 || ShowsBeyondCanvas(rcView, x, y)) {
        // The first such view of a picture at 100 % (after an Add or a Find that brought its
        // node into view, say) is drawn from the places the redraw kept; the next, as the
        // user scrolls on, makes the record that serves every view after it.
        if (m_dZoom == 1.0 && m_bUnrecorded && !m_bViewFromPlaces) {
            m_bViewFromPlaces = TRUE;
            PaintViewFromPlaces(dc.m_hDC, rcView, static_cast<int>(x), static_cast<int>(y));
            Default();
            return;
        }
        // The whole picture as shapes at the zoom; at 100 %, beyond the canvas, as the
        // canvas's pixels would be there.
        RecordWholePicture();
        PlayPicture(dc.m_hDC, rcView, m_dcCanvas.m_hDC, x, y, m_dZoom);
        Default();
        return;
    }
    BitBlt(dc.m_hDC, rcView.left, rcView.top, rcView.right - rcView.left,
           rcView.bottom - rcView.top, m_dcCanvas.m_hDC, m_nHPos, m_nVPos, SRCCOPY);
    Default();
}

void CMainDlg::PaintViewFromPlaces(HDC hdc, const RECT& rcView, int x, int y) {
    const int cx = rcView.right - rcView.left, cy = rcView.bottom - rcView.top;
    CBitmap bmpView; // outlives the context it is selected in
    bmpView.Attach(CreateCompatibleBitmap(hdc, cx, cy));
    CDC dcView;
    dcView.Attach(CreateCompatibleDC(hdc));
    CDC::SelectGdiObject(dcView.m_hDC, bmpView.m_hObject);
    PreparePictureContext(dcView);
    // The view's first pixel shows the picture's pixel at (rcView.left - x, rcView.top - y).
    SetViewportOrgEx(dcView.m_hDC, x - rcView.left, y - rcView.top, nullptr);
    DrawPlacedOn(dcView, RECT{rcView.left - x, rcView.top - y, rcView.right - x, rcView.bottom - y},
                 TRUE);
    SetViewportOrgEx(dcView.m_hDC, 0, 0, nullptr);
    BitBlt(hdc, rcView.left, rcView.top, cx, cy, dcView.m_hDC, 0, 0, SRCCOPY);
}

#include "picture/ZoomSteps.h"
#include "platform/Translate.h"
#include "window/MainDlg.h"

#include <string>

// The zoom commands: each zooms about the centre of the view, and the wheel with Ctrl about
// the point under the pointer. Only they change the zoom.

namespace {

POINT ViewCentre(const CMainDlg& dlg) {
    const RECT rc = dlg.ViewRectangle();
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

} // namespace

void CMainDlg::ShowZoomTip() {
    m_toolTips.AddTool(
        GetDlgItem(IDC_VIEW),
        AfxFormatText(AfxTranslate("Tips", "Масштаб %1 %"),
                      {zoom::Percent(m_dZoom, std::string(AfxGetLanguage()) == "ru" ? ',' : '.')})
            .c_str());
}

void CMainDlg::OnZoomIn() {
    ZoomTo(zoom::Larger(m_dZoom), ViewCentre(*this));
}

void CMainDlg::OnZoomOut() {
    ZoomTo(zoom::Smaller(m_dZoom, FittingZoom()), ViewCentre(*this));
}

// The whole picture fits the view, centred: with no room to scroll, both offsets are 0.
void CMainDlg::OnZoomFit() {
    ZoomTo(FittingZoom(), ViewCentre(*this));
}

void CMainDlg::OnZoomReset() {
    ZoomTo(1.0, ViewCentre(*this));
}

BOOL CMainDlg::OnMouseWheel(UINT nFlags, short zDelta, POINT pt) {
    if (!(nFlags & MK_CONTROL))
        return FALSE;
    ScreenToClient(&pt);
    // Turned back, the part of a notch not yet used is dropped.
    if ((m_nWheel > 0 && zDelta < 0) || (m_nWheel < 0 && zDelta > 0))
        m_nWheel = 0;
    m_nWheel += zDelta;
    for (; m_nWheel >= WHEEL_DELTA; m_nWheel -= WHEEL_DELTA)
        ZoomTo(zoom::Larger(m_dZoom), pt);
    for (; m_nWheel <= -WHEEL_DELTA; m_nWheel += WHEEL_DELTA)
        ZoomTo(zoom::Smaller(m_dZoom, FittingZoom()), pt);
    return TRUE;
}

#include "picture/StatusCaption.h"
#include "picture/ZoomSteps.h"
#include "window/MainDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// A side of the content at the zoom, in view pixels; a hair of rounding is not a pixel.
int Zoomed(LONG nSide, double dZoom) {
    return static_cast<int>(std::ceil(nSide * dZoom - 1e-6));
}

// The longest side the zoomed picture may have: its offsets and pixel coordinates stay well
// inside an int.
constexpr double kMaxZoomedSide = 1 << 30;

} // namespace

double CMainDlg::LargestZoom() const {
    const RECT rc = PictureRect();
    const double dSide = std::max<double>(
        {1.0, static_cast<double>(rc.right - rc.left), static_cast<double>(rc.bottom - rc.top)});
    return std::min(zoom::kLargest, std::max(1.0, kMaxZoomedSide / dSide));
}

RECT CMainDlg::PictureRect() const {
    if (m_bUnrecorded)
        return PlacedPictureRect();
    RECT rc{0, 0, 0, 0};
    GetPictureRect(m_dcCanvas.m_hDC, PictureMargin(), &rc);
    return rc;
}

RECT CMainDlg::ZoomedContent(double dZoom) const {
    if (dZoom != 1.0)
        return PictureRect();
    const LONG nWidth = m_nXScale * m_rcClient.right, nHeight = m_nYScale * m_rcClient.bottom;
    if (!BeyondCanvas())
        return RECT{0, 0, nWidth, nHeight};
    // The picture with its margin, as far as offsets can reach.
    const auto reach = [&](std::int64_t nFar, LONG nCanvas) {
        const std::int64_t nSide =
            std::min(nFar + PictureMargin(), static_cast<std::int64_t>(kMaxZoomedSide));
        return std::max(nCanvas, static_cast<LONG>(nSide));
    };
    return RECT{0, 0, reach(m_nPictureRight, nWidth), reach(m_nPictureBottom, nHeight)};
}

bool CMainDlg::BeyondCanvas() const {
    return m_nPictureRight > m_nXScale * m_rcClient.right ||
           m_nPictureBottom > m_nYScale * m_rcClient.bottom;
}

bool CMainDlg::ShowsBeyondCanvas(const RECT& rcView, double x, double y) const {
    return rcView.left - x < 0 || rcView.top - y < 0 ||
           rcView.right - x > m_nXScale * m_rcClient.right ||
           rcView.bottom - y > m_nYScale * m_rcClient.bottom;
}

void CMainDlg::ViewOrigin(const RECT& rcView, double& x, double& y) const {
    const RECT rc = ZoomedContent(m_dZoom);
    // Where the content is the smaller, the view's room to spare, shared on both sides.
    const int nPadX = std::max(0, -Spare(rc.right - rc.left, rcView.right - rcView.left));
    const int nPadY = std::max(0, -Spare(rc.bottom - rc.top, rcView.bottom - rcView.top));
    x = rcView.left + nPadX / 2 - m_nHPos - rc.left * m_dZoom;
    y = rcView.top + nPadY / 2 - m_nVPos - rc.top * m_dZoom;
}

int CMainDlg::ZoomedLimit(const RECT& rcView, bool bVertical) const {
    const RECT rc = ZoomedContent(m_dZoom);
    return std::max(0, bVertical ? Spare(rc.bottom - rc.top, rcView.bottom - rcView.top)
                                 : Spare(rc.right - rc.left, rcView.right - rcView.left));
}

int CMainDlg::Spare(LONG nSide, LONG nView) const {
    return Zoomed(nSide, m_dZoom) - nView;
}

void CMainDlg::ZoomTo(double dZoom, POINT pt) {
    dZoom = std::min(dZoom, LargestZoom());
    if (dZoom == m_dZoom)
        return;
    const RECT rcFrame = FrameRect(), rcView = ViewRect(rcFrame);
    double x, y;
    ViewOrigin(rcView, x, y);
    // The canvas point under pt, which stays there.
    const double wx = (pt.x - x) / m_dZoom, wy = (pt.y - y) / m_dZoom;
    m_dZoom = dZoom;
    m_nHPos = m_nVPos = 0;
    double x0, y0;
    ViewOrigin(rcView, x0, y0); // with the offsets at 0
    m_nHPos = static_cast<int>(std::lround(x0 - (pt.x - wx * dZoom)));
    m_nVPos = static_cast<int>(std::lround(y0 - (pt.y - wy * dZoom)));
    ZoomedScroll(); // at 1, the canvas's own ranges, as a new canvas sets them
    InvalidateView(rcFrame);
    ShowStatusCaption(); // the view's description tells the zoom
    ShowZoomTip();
}

void CMainDlg::ShowStatusCaption() {
    char szCaption[80];
    FormatStatusCaption(szCaption, m_tree.m_nNodes, m_tree.m_nMaxDepth);
    SetDlgItemTextA(IDC_VIEW, szCaption);
}

void CMainDlg::ZoomedScroll() {
    const RECT rcView = ViewRect(FrameRect());
    const int nLimitX = ZoomedLimit(rcView, false), nLimitY = ZoomedLimit(rcView, true);
    m_nHPos = std::clamp(m_nHPos, 0, nLimitX);
    m_nVPos = std::clamp(m_nVPos, 0, nLimitY);
    m_wndHScroll.SetScrollRange(0, nLimitX, TRUE);
    m_wndVScroll.SetScrollRange(0, nLimitY, TRUE);
    m_wndHScroll.SetScrollPos(m_nHPos, TRUE);
    m_wndVScroll.SetScrollPos(m_nVPos, TRUE);
    m_rcScrolled = ZoomedContent(m_dZoom);
}

void CMainDlg::BringLitIntoView() {
    // At 100 % a picture within the canvas stays where the user scrolled it.
    if (!m_bLit || (m_dZoom == 1.0 && !BeyondCanvas()))
        return;
    CentreOn(m_ptLit, false);
}

void CMainDlg::BringRootIntoView() {
    if (m_tree.m_pRoot != nullptr)
        CentreOn(m_ptRoot, true);
}

void CMainDlg::CentreOn(POINT pt, bool bAtTop) {
    const RECT rcFrame = FrameRect(), rcView = ViewRect(rcFrame);
    double x, y;
    ViewOrigin(rcView, x, y);
    const double cx = x + pt.x * m_dZoom, cy = y + pt.y * m_dZoom;
    const double r = m_nRadius * m_dZoom;
    if (cx - r >= rcView.left && cx + r <= rcView.right && cy - r >= rcView.top &&
        cy + r <= rcView.bottom)
        return;
    m_nHPos += static_cast<int>(std::lround(cx - (rcView.left + rcView.right) / 2.0));
    m_nVPos =
        bAtTop ? 0
               : m_nVPos + static_cast<int>(std::lround(cy - (rcView.top + rcView.bottom) / 2.0));
    ZoomedScroll();
    InvalidateView(rcFrame);
}

double CMainDlg::FittingZoom() const {
    const RECT rcView = ViewRect(FrameRect());
    const RECT rc = PictureRect();
    return zoom::Fitting(rc.right - rc.left, rc.bottom - rc.top, rcView.right - rcView.left,
                         rcView.bottom - rcView.top);
}

#include "layout/KeyOrder.h"
#include "platform/PictureExport.h"
#include "platform/PictureView.h"
#include "window/MainDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Below this zoom the cells of the picture's index may stand for its calls, drawn as dots; a
// view there is drawn from the whole record. A cell is never less than 16 pixels a side, so
// at this zoom and above every view draws its calls as shapes.
constexpr double kLeastShapesZoom = 1.0 / 8;

} // namespace

void CMainDlg::StartPartRecord(CBitmap& bmp, CDC& dc) const {
    bmp.Attach(CreateCompatibleBitmap(m_dcCanvas.m_hDC, 1, 1));
    dc.Attach(CreateCompatibleDC(m_dcCanvas.m_hDC));
    CDC::SelectGdiObject(dc.m_hDC, bmp.m_hObject);
    PreparePictureContext(dc);
    RecordPicture(dc.m_hDC, TRUE);
    dc.FillSolidRect(0, 0, 1, 1, m_crBack);
}

void CMainDlg::RecordWholePicture() {
    if (!m_bUnrecorded)
        return;
    m_bUnrecorded = FALSE;
    // Every node's place, where the redraw kept only those that reach the canvas.
    if (m_bCulled) {
        constexpr LONG kAll = std::numeric_limits<LONG>::max();
        m_placed = PlacesInKeyOrder(RECT{0, 0, kAll, kAll});
        m_bCulled = FALSE;
    }
    // The same calls as the walk would make, every node drawn.
    RecordPicture(m_dcCanvas.m_hDC, TRUE);
    m_dcCanvas.FillSolidRect(0, 0, m_rcSeen.right, m_rcSeen.bottom, m_crBack);
    for (const PlacedNode& node : m_placed)
        DrawPlaced(m_dcCanvas, node);
}

bool CMainDlg::ShowsShapesAt(double dZoom) {
    return dZoom >= kLeastShapesZoom;
}

void CMainDlg::PaintViewFromPlaces(HDC hdc, const RECT& rcView, double x, double y) {
    // The part of the picture the view shows, a few pixels wider each way than the part whose
    // calls the play draws.
    const double k = m_dZoom;
    const auto edge = [](double v) {
        constexpr double kLimit = std::numeric_limits<LONG>::max() / 2;
        return static_cast<LONG>(std::clamp(v, -kLimit, kLimit));
    };
    const RECT rcSeen{
        edge(std::floor((rcView.left - x) / k) - 3), edge(std::floor((rcView.top - y) / k) - 3),
        edge(std::ceil((rcView.right - x) / k) + 3), edge(std::ceil((rcView.bottom - y) / k) + 3)};
    CBitmap bmp;
    CDC dc;
    StartPartRecord(bmp, dc);
    const auto draw = [&](const std::vector<PlacedNode>& places) {
        for (const PlacedNode& node : places)
            if (!Unseen(Reach(node), rcSeen))
                DrawPlaced(dc, node);
    };
    if (m_bCulled)
        draw(PlacesInKeyOrder(rcSeen));
    else
        draw(m_placed);
    PlayPicture(hdc, rcView, dc.m_hDC, x, y, k);
}

RECT CMainDlg::PlacedPictureRect() const {
    if (m_bPlacedMeasured)
        return m_rcPlaced;
    // Each side of the picture reaches at least as far as the farthest circle's box on that
    // side, and only the nodes whose reach goes as far can make it reach farther: their
    // calls, recorded, have the whole record's extent.
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    std::int64_t left = kNone, top = kNone, right = -kNone, bottom = -kNone;
    const std::int64_t r = m_nRadius;
    // In key order, where only the canvas's nodes are kept, the edges are those of the least
    // and the greatest key's nodes, the root's and the deepest row's, whose label reaches as
    // far down as any: the least node's copied there, without its lines.
    std::vector<PlacedNode> edges;
    if (m_bCulled) {
        for (const std::uint32_t nColumn :
             {UINT{1}, UINT{m_tree.m_nNodes}, CSearchTree::Facing(m_tree.m_pRoot) + 1})
            if (const auto place = layout::PlaceInColumn(m_tree, nColumn))
                edges.push_back(PlacedInKeyOrder(*place));
        if (!edges.empty()) {
            PlacedNode deepest = edges.front();
            deepest.nDepth = m_nCulledHeight;
            deepest.bSmaller = deepest.bGreater = false;
            edges.push_back(deepest);
        }
    }
    const std::vector<PlacedNode>& placed = m_bCulled ? edges : m_placed;
    for (const PlacedNode& node : placed) {
        const std::int64_t cx = UINT{m_nStep * node.nColumn},
                           cy = UINT{m_nStep * (node.nDepth + 1)};
        left = std::min(left, cx - r);
        top = std::min(top, cy - r);
        right = std::max(right, cx + r - 1);
        bottom = std::max(bottom, cy + r - 1);
    }
    CBitmap bmp;
    CDC dc;
    StartPartRecord(bmp, dc);
    for (const PlacedNode& node : placed) {
        const NodeReach reach = Reach(node);
        if (reach.bFar || reach.left <= left || reach.top <= top || reach.right >= right ||
            reach.bottom >= bottom)
            DrawPlaced(dc, node);
    }
    GetPictureRect(dc.m_hDC, PictureMargin(), &m_rcPlaced);
    m_bPlacedMeasured = true;
    return m_rcPlaced;
}

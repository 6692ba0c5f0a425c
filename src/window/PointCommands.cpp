#include "layout/KeyOrder.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

#include <algorithm>

#include <string>

// A node pointed at in the picture: a click puts its key in the key box, selected, so that
// Enter adds it again and the buttons work on it; a double click finds it. The picture does
// not change for a click.

std::optional<std::uint32_t> CMainDlg::NodeAt(POINT pt) const {
    const RECT rcView = ViewRect(FrameRect());
    if (pt.x < rcView.left || pt.x >= rcView.right || pt.y < rcView.top || pt.y >= rcView.bottom)
        return std::nullopt;
    double x, y;
    ViewOrigin(rcView, x, y);
    if (m_dZoom == 1.0) { // the canvas as it is, at the scroll bars' offsets
        x = rcView.left - m_nHPos;
        y = rcView.top - m_nVPos;
    }
    // The point on the canvas.
    const double cx = (pt.x - x) / m_dZoom, cy = (pt.y - y) / m_dZoom;
    if (m_nStep == 0 || cx < 0 || cy < 0)
        return std::nullopt;
    // Whether the circle of the node in that column and at that depth holds the point.
    const auto holds = [&, r = double(m_nRadius)](std::uint32_t nColumn, std::uint32_t nDepth) {
        const double dx = cx - double(m_nStep) * nColumn;
        const double dy = cy - double(m_nStep) * (nDepth + 1);
        return dx * dx + dy * dy <= r * r;
    };
    // Drawn in key order from the canvas's nodes, the picture is the tree's: only the node in
    // the column nearest the point can hold it, circles being narrower than a column.
    if (m_bCulled) {
        const auto nColumn = static_cast<std::uint32_t>(std::min(cx / m_nStep + 0.5, 4e9));
        if (const auto place = layout::PlaceInColumn(m_tree, nColumn))
            if (holds(place->nColumn, place->nDepth))
                return place->pNode->m_nKey;
        return std::nullopt;
    }
    // The places the last walk kept, the picture drawn: the node whose circle holds the point.
    for (const PlacedNode& node : m_placed)
        if (holds(node.nColumn, node.nDepth))
            return node.nKey;
    return std::nullopt;
}

void CMainDlg::OnLButtonDown(UINT, POINT pt) {
    if (const std::optional<std::uint32_t> nKey = NodeAt(pt)) {
        SetDlgItemTextA(IDC_KEY, std::to_string(*nKey).c_str());
        CWnd* pKey = GetDlgItem(IDC_KEY);
        pKey->SendMessageA(EM_SETSEL, 0, 40);
        pKey->SetFocus();
    }
}

void CMainDlg::OnLButtonDblClk(UINT nFlags, POINT pt) {
    OnLButtonDown(nFlags, pt);
    if (NodeAt(pt))
        OnFind();
}

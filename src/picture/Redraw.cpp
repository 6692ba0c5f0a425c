#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// A list kept from one walk to the next gives back the room of a much larger tree drawn
// before.
template <class T> void GiveBackRoom(std::vector<T>& list) {
    if (list.capacity() / 4 > list.size())
        list.shrink_to_fit();
}

} // namespace

void CMainDlg::Redraw(UINT nStep, UINT nRadius) {
    m_nStep = nStep;
    m_nRadius = nRadius;
    // The record is made now for a screen of more pixels, and else only when it is asked for,
    // from the places this walk keeps (a step's frame too, whose tree is gone by then).
    DrawPicture(!m_bFineScreen);

    const RECT rcFrame = FrameRect();
    ShowStatusCaption();
    GetDlgItem(IDC_KEY)->SendMessageA(EM_SETSEL, 0, 40);
    // The zoomed view ranges over the new picture; at 100 % so does a view that reaches
    // beyond the canvas.
    if (m_dZoom != 1.0 || ZoomedContent(1.0) != m_rcScrolled)
        ZoomedScroll();
    InvalidateView(rcFrame);
}

void CMainDlg::DrawPicture(BOOL bSkipsUnseen) {
    m_bUnrecorded = bSkipsUnseen;
    m_bPlacedMeasured = false;
    RecordPicture(m_dcCanvas.m_hDC, !bSkipsUnseen);
    // One frontier per depth for the compact walk; no node lies deeper than the tree's depth
    // mark.
    if (m_layout == Layout::Compact)
        m_levels.assign(m_tree.m_nMaxDepth + std::size_t{1}, 0);
    else
        m_levels.clear();
    m_pLevels = m_levels.data();
    m_rcSeen = RECT{0, 0, m_nXScale * m_rcClient.right, m_nYScale * m_rcClient.bottom};
    m_bLit = false;
    m_bSkipsUnseen = bSkipsUnseen;
    m_nPictureRight = m_nPictureBottom = 0;
    // A label is at most ten digits, each at most as wide as the widest digit.
    m_nDigitWidth = m_nDigitHeight = 0;
    for (const char digit : std::string_view("0123456789")) {
        SIZE extent;
        GetTextExtentPoint32A(m_dcCanvas.m_hDC, &digit, 1, &extent);
        m_nDigitWidth = std::max(m_nDigitWidth, static_cast<int>(extent.cx));
        m_nDigitHeight = std::max(m_nDigitHeight, static_cast<int>(extent.cy));
    }
    m_nLabelHalfWidth = 5 * m_nDigitWidth + 1;
    m_nLabelHalfHeight = m_nDigitHeight / 2 + 1;
    m_nMostRightOfCentre = NodeRightOfCentre(UINT32_MAX);
    // A node's reach spans the same rows around its centre whatever its row.
    const NodeReach centredAtTop = Reach(0, 0, 0, 0);
    m_nSeenFromY = m_rcSeen.top - centredAtTop.bottom;
    m_nSeenToY = m_rcSeen.bottom - centredAtTop.top;
    // The walk keeps each node's place, in its order, so that the picture can be drawn
    // again without it.
    m_placed.clear();
    m_bCulled = m_layout == Layout::KeyOrder && bSkipsUnseen && m_onlyLit && m_tree.KeepCounts();
    if (!m_bCulled)
        m_placed.reserve(m_tree.m_nNodes);
    m_pPlaced = &m_placed;

    // The walk reads ahead in the order the last one entered its nodes, and leaves its own.
    m_pWalkOrder = &m_walkOrder;
    m_nEntered = 0;

    m_dcCanvas.FillSolidRect(0, 0, m_rcSeen.right, m_rcSeen.bottom, m_crBack);
    if (m_tree.m_pRoot != nullptr && m_layout == Layout::KeyOrder)
        DrawInKeyOrder();
    else if (m_tree.m_pRoot != nullptr)
        DrawSubtree(0, 1, m_tree.m_pRoot);

    m_walkOrder.resize(m_nEntered);
    // The compact walk enters the nodes in pre-order; the other layout's leaves no order.
    m_nOrderShape = m_layout == Layout::Compact ? m_tree.m_nShape : 0;
    GiveBackRoom(m_placed);
    GiveBackRoom(m_walkOrder);
    GiveBackRoom(m_levels);
    // The walk's pending nodes are never more than the levels.
    if (m_walkSteps.capacity() / 4 > m_levels.size())
        std::vector<WalkStep>().swap(m_walkSteps);
    m_pWalkOrder = nullptr;
    m_pPlaced = nullptr;
    m_bSkipsUnseen = FALSE;
    m_pLevels = nullptr;
    m_onlyLit.reset(); // told for one redraw
}

void CMainDlg::InvalidateView(RECT rcFrame) {
    const RECT rcView = ViewRect(rcFrame);
    InvalidateRect(&rcView, TRUE);
}

#include "layout/KeyOrder.h"
#include "tree/NodeInfo.h"
#include "window/MainDlg.h"

#include <algorithm>
#include <cstdint>

// The picture in key order: the layout's walk places each node, and the dialog draws it as
// the compact walk's nodes are drawn, with its lines to its children's columns.
void CMainDlg::DrawInKeyOrder() {
    if (!m_bCulled) {
        layout::WalkInKeyOrder(m_tree.m_pRoot, [this](const layout::OrderedPlace& place) {
            const PlacedNode placed = PlacedInKeyOrder(place);
            DrawNode(place.nDepth, place.nColumn, placed.nLeft, placed.nRight, place.pNode);
        });
        return;
    }
    m_placed = PlacesInKeyOrder(m_rcSeen);
    for (const PlacedNode& node : m_placed)
        if (!Unseen(Reach(node), m_rcSeen))
            DrawPlaced(m_dcCanvas, node);
    // What the whole walk would have found on its way: the lit node, whose mark goes once it
    // is drawn, the root, and how far the picture reaches, from its greatest key's column and
    // its deepest row.
    if (m_onlyLit->bLit)
        if (const auto lit = layout::PlaceOfKey(m_tree, m_onlyLit->nKey)) {
            NodeInfo& info = *lit->pNode->m_pInfo;
            if (info.nMark == MARK_HIGHLIGHT) {
                info.nMark = MARK_NONE;
                m_bLit = true;
                m_nLitKey = m_onlyLit->nKey;
                m_ptLit = POINT{static_cast<LONG>(m_nStep * lit->nColumn),
                                static_cast<LONG>(m_nStep * (lit->nDepth + 1))};
            }
        }
    m_ptRoot = POINT{static_cast<LONG>(m_nStep * (CSearchTree::Facing(m_tree.m_pRoot) + 1)),
                     static_cast<LONG>(m_nStep)};
    m_nPictureRight =
        std::int64_t{m_nStep} * m_tree.m_nNodes + NodeRightOfCentre(m_tree.Greatest()->m_nKey);
    m_nCulledHeight = m_tree.Height();
    m_nPictureBottom =
        std::int64_t{m_nStep} * (m_nCulledHeight + std::int64_t{1}) + NodeBelowCentre();
}

PlacedNode CMainDlg::PlacedInKeyOrder(const layout::OrderedPlace& place) const {
    // Without a child, the line's column is the one beside the node, as the compact walk has
    // it, so that the node's reach is measured alike.
    const CTreeNode* p = place.pNode;
    const std::uint32_t nMark = p->m_pInfo->nMark;
    PlacedNode placed;
    placed.nKey = p->m_nKey;
    placed.nColumn = place.nColumn;
    placed.nDepth = place.nDepth;
    placed.nLeft = place.nSmaller != 0 ? place.nSmaller : place.nColumn - 1;
    placed.nRight = place.nGreater != 0 ? place.nGreater : place.nColumn + 1;
    placed.nMark = static_cast<std::uint8_t>(
        m_bCulled && m_bLit && p->m_nKey == m_nLitKey ? MARK_HIGHLIGHT : nMark);
    placed.bSmaller = p->m_pSmaller != nullptr;
    placed.bGreater = p->m_pGreater != nullptr;
    return placed;
}

std::vector<PlacedNode> CMainDlg::PlacesInKeyOrder(const RECT& rcSeen) const {
    // A subtree's nodes and lines lie within its columns, widened by one on each side (the
    // column a line to a missing child is measured to) and by a circle or label; below its
    // root's row, less a circle or label. A node reaches no further down than the next row.
    const std::int64_t nStep = m_nStep;
    const std::int64_t nHalfW = std::max<std::int64_t>(m_nRadius, m_nLabelHalfWidth) + 4;
    const std::int64_t nHalfH = std::max<std::int64_t>(m_nRadius, m_nLabelHalfHeight) + 4;
    const auto column = [](std::int64_t n) {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(n, 0, UINT32_MAX));
    };
    const layout::Window window{
        column((rcSeen.left - nHalfW) / nStep - 1), column((rcSeen.right + nHalfW) / nStep + 2),
        column((rcSeen.bottom + nHalfH) / nStep), column((rcSeen.top - nHalfH) / nStep - 2)};
    std::vector<PlacedNode> places;
    layout::WalkInKeyOrder(m_tree, window, [&](const layout::OrderedPlace& place) {
        places.push_back(PlacedInKeyOrder(place));
    });
    return places;
}

void CMainDlg::SetLayout(Layout layout, BOOL bKeep) {
    if (bKeep)
        if (CWinApp* pApp = AfxGetApp())
            pApp->WriteProfileStringA("View", "Layout",
                                      layout == Layout::KeyOrder ? "order" : "compact");
    if (layout == m_layout)
        return;
    m_layout = layout;
    // The compact picture needs no counts; an insert then spends nothing on them.
    if (layout == Layout::Compact)
        m_tree.ForgetCounts();
    RedrawLit(m_bLit, m_nLitKey);
    BringLitIntoView();
}

void CMainDlg::OnLayoutCompact() {
    SetLayout(Layout::Compact, TRUE);
}

void CMainDlg::OnLayoutKeyOrder() {
    SetLayout(Layout::KeyOrder, TRUE);
}

#include "layout/KeyOrder.h"
#include "window/MainDlg.h"

// The picture in key order: the layout's walk places each node, and the dialog draws it as
// the compact walk's nodes are drawn, with its lines to its children's columns.
void CMainDlg::DrawInKeyOrder() {
    layout::WalkInKeyOrder(m_tree.m_pRoot, [this](const layout::OrderedPlace& place) {
        // Without a child, the line's column is the one beside the node, as the compact
        // walk has it, so that the node's reach is measured alike.
        const UINT nLeft = place.nSmaller != 0 ? place.nSmaller : place.nColumn - 1;
        const UINT nRight = place.nGreater != 0 ? place.nGreater : place.nColumn + 1;
        DrawNode(place.nDepth, place.nColumn, nLeft, nRight, place.pNode);
    });
}

void CMainDlg::SetLayout(Layout layout, BOOL bKeep) {
    if (bKeep)
        if (CWinApp* pApp = AfxGetApp())
            pApp->WriteProfileStringA("View", "Layout",
                                      layout == Layout::KeyOrder ? "order" : "compact");
    if (layout == m_layout)
        return;
    m_layout = layout;
    RedrawLit(m_bLit, m_nLitKey);
    BringLitIntoView();
}

void CMainDlg::OnLayoutCompact() {
    SetLayout(Layout::Compact, TRUE);
}

void CMainDlg::OnLayoutKeyOrder() {
    SetLayout(Layout::KeyOrder, TRUE);
}

#include "tree/TreeNode.h"
#include "window/MainDlg.h"

#include <memory>

void CMainDlg::Redraw(UINT nStep, UINT nRadius) {
    m_nStep = nStep;
    m_nRadius = nRadius;
    // One frontier per depth; no node lies deeper than the tree's depth mark.
    auto levels = std::make_unique<UINT[]>(m_tree.m_nMaxDepth + std::size_t{1});
    m_pLevels = levels.get();
    m_bLit = false;

    m_dcCanvas.FillSolidRect(0, 0, m_nXScale * m_rcClient.right, m_nYScale * m_rcClient.bottom,
                             m_crBack);
    if (m_tree.m_pRoot != nullptr)
        DrawSubtree(0, 1, m_tree.m_pRoot);

    const RECT rcFrame = FrameRect();
    ShowStatusCaption();
    GetDlgItem(IDC_KEY)->SendMessageA(EM_SETSEL, 0, 40);
    if (m_dZoom != 1.0)
        ZoomedScroll(); // the zoomed view ranges over the new picture
    InvalidateView(rcFrame);

    m_pLevels = nullptr;
}

void CMainDlg::InvalidateView(RECT rcFrame) {
    const RECT rcView = ViewRect(rcFrame);
    InvalidateRect(&rcView, TRUE);
}

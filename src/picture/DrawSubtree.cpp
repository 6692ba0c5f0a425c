#include "picture/NodeStyle.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

#include <cstdio>

namespace {

// Offset of the 45-degree points of a circle from its centre. The constant is written as
// given, not as the exact square root of one half, so that line ends fall on the same pixels.
double Diagonal(UINT nRadius) {
    return nRadius * 0.7071067;
}

// Truncated toward zero.
int T(double v) {
    return static_cast<int>(v);
}

} // namespace

UINT CMainDlg::DrawSubtree(UINT nDepth, UINT nColumn, CTreeNode* pNode) {
    // Layout: the node goes right of anything placed on its level so far, its smaller subtree
    // left of it, its greater subtree two columns right of that, and it sits halfway between.
    const UINT nFrontier = m_pLevels[nDepth];
    if (nFrontier >= nColumn)
        nColumn = nFrontier + 1;
    UINT nLeft = nColumn - 1;
    if (pNode->m_pSmaller != nullptr)
        nLeft = DrawSubtree(nDepth + 1, nLeft, pNode->m_pSmaller);
    UINT nRight = nLeft + 2;
    if (pNode->m_pGreater != nullptr)
        nRight = DrawSubtree(nDepth + 1, nRight, pNode->m_pGreater);
    const UINT nPlaced = (nLeft + nRight) / 2;
    if (m_pLevels[nDepth] < nPlaced)
        m_pLevels[nDepth] = nPlaced;

    // Drawing, after both subtrees.
    CPen pen(PS_SOLID, 1, nodestyle::kPen);
    CPen* pOldPen = m_dcCanvas.SelectObject(&pen);
    const UINT cx = m_nStep * nPlaced;
    const UINT cy = m_nStep * (nDepth + 1);
    const double dd = Diagonal(m_nRadius);
    if (pNode->m_pSmaller != nullptr) {
        m_dcCanvas.MoveTo(T(cx - dd), T(cy + dd));
        m_dcCanvas.LineTo(T(m_nStep * nLeft + dd) - 1, T(cy + m_nStep - dd) + 1);
    }
    if (pNode->m_pGreater != nullptr) {
        m_dcCanvas.MoveTo(T(cx + dd), T(cy + dd));
        m_dcCanvas.LineTo(T(m_nStep * nRight - dd) + 1, T(cy + m_nStep - dd) + 1);
    }

    // A highlight is shown once; a path mark stays.
    NodeInfo& info = *pNode->m_pInfo;
    const std::uint32_t nMark = info.nMark;
    info.nMark = MARK_NONE;
    CBrush brush(nodestyle::Fill(nMark, m_crBack));
    CBrush* pOldBrush = m_dcCanvas.SelectObject(&brush);
    if (nMark == MARK_PATH)
        info.nMark = MARK_PATH;

    const int r = static_cast<int>(m_nRadius);
    Ellipse(m_dcCanvas.m_hDC, static_cast<int>(cx) - r, static_cast<int>(cy) - r,
            static_cast<int>(cx) + r, static_cast<int>(cy) + r);

    char szKey[16];
    const int nLen = std::snprintf(szKey, sizeof szKey, "%u", pNode->m_nKey);
    SIZE extent;
    GetTextExtentPoint32A(m_dcCanvas.m_hDC, szKey, nLen, &extent);
    m_dcCanvas.TextOut(static_cast<int>(cx) - extent.cx / 2, static_cast<int>(cy) - extent.cy / 2,
                       szKey, nLen);

    m_dcCanvas.SelectObject(pOldPen);
    pen.DeleteObject();
    m_dcCanvas.SelectObject(pOldBrush);
    brush.DeleteObject();
    return nPlaced;
}

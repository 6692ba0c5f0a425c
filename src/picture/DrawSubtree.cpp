#include "layout/KeyOrder.h"
#include "picture/NodeStyle.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace {

// Offset of the 45-degree points of a circle from its centre. The constant is written as
// given, not as the exact square root of one half, so that line ends fall on the same pixels.
double Diagonal(UINT nRadius) {
    return nRadius * 0.7071067;
}

// Toward zero, as a conversion to int does.
int Truncated(double v) {
    return static_cast<int>(v);
}

} // namespace

// Called from outside, DrawSubtree walks the whole subtree. It makes the walk a function
// calling itself for each child would make, with the pending nodes on the heap, so that a
// tree of any depth is drawn: a node's level frontier is read when the node is entered,
// then its smaller subtree is laid out and drawn, then its greater subtree, and the node
// itself is placed and drawn after both. Each node below the first is finished through the
// virtual DrawSubtree too, with its own depth and proposed column, once its subtrees are
// drawn; such a call (the walk names its node in m_pFinishing) only places and draws that
// node, so a derived class still sees one call per node and the call stack stays flat.
UINT CMainDlg::DrawSubtree(UINT nDepth, UINT nColumn, CTreeNode* pNode) {
    if (m_pFinishing != nullptr && m_pFinishing->pNode == pNode)
        return PlaceAndDraw(nDepth, *m_pFinishing);
    return WalkSubtree(nDepth, nColumn, pNode);
}

UINT CMainDlg::WalkSubtree(UINT nDepth, UINT nColumn, CTreeNode* pNode) {
    // The walk's pending nodes go in the list kept for them, unless a walk that has it runs
    // already and this one is within it.
    std::vector<WalkStep> own;
    std::vector<WalkStep>& stack = m_bWalkStepsInUse ? own : m_walkSteps;
    struct InUse {
        bool& bInUse;
        const bool bWas;
        ~InUse() { bInUse = bWas; }
    } inUse{m_bWalkStepsInUse, m_bWalkStepsInUse};
    m_bWalkStepsInUse = true;
    stack.clear();
    stack.push_back({pNode, nDepth, nColumn});
    UINT nResult = 0; // column at which the subtree finished last was placed
    while (true) {
        WalkStep& top = stack.back();
        CTreeNode* pTop = top.pNode;
        if (top.stage == WalkStep::Entered) {
            // The node goes right of anything placed on its level so far, its smaller
            // subtree left of it.
            top.nColumn = top.nProposed;
            if (m_pLevels[top.nDepth] >= top.nColumn)
                top.nColumn = m_pLevels[top.nDepth] + 1;
            top.nLeft = top.nColumn - 1;
            top.stage = WalkStep::SmallerDrawn;
            // Its greater child is entered and its payload read only after the smaller
            // subtree: both are fetched now, so that the walk does not wait for them then.
            if (pTop->m_pGreater != nullptr)
                CTreeNode::Prefetch(pTop->m_pGreater);
            __builtin_prefetch(pTop->m_pInfo);
            // The nodes the last walk entered next, and their payloads, are asked for some
            // way ahead; this walk's nodes take their places in the list.
            if (m_pWalkOrder != nullptr) {
                WalkOrder& order = *m_pWalkOrder;
                const std::size_t i = m_nEntered++;
                walkorder::FetchAhead(order, i);
                const EnteredNode entered{pTop, pTop->m_pInfo};
                if (i < order.size())
                    order[i] = entered;
                else
                    order.push_back(entered);
            }
            if (pTop->m_pSmaller != nullptr) {
                stack.push_back({pTop->m_pSmaller, top.nDepth + 1, top.nLeft});
                continue;
            }
            nResult = top.nLeft;
        }
        if (top.stage == WalkStep::SmallerDrawn) {
            // Its greater subtree goes two columns right of the smaller one.
            top.nLeft = nResult;
            top.stage = WalkStep::GreaterDrawn;
            if (pTop->m_pGreater != nullptr) {
                stack.push_back({pTop->m_pGreater, top.nDepth + 1, top.nLeft + 2});
                continue;
            }
            nResult = top.nLeft + 2;
        }
        const Finishing finishing{pTop, top.nLeft, nResult};
        if (stack.size() == 1)
            return PlaceAndDraw(top.nDepth, finishing);
        const UINT nDepthOf = top.nDepth, nProposed = top.nProposed;
        stack.pop_back();
        const Finishing* pOuter = m_pFinishing;
        m_pFinishing = &finishing;
        nResult = DrawSubtree(nDepthOf, nProposed, pTop);
        m_pFinishing = pOuter;
    }
}

// The node sits halfway between its subtrees' roots.
UINT CMainDlg::PlaceAndDraw(UINT nDepth, const Finishing& node) {
    const UINT nPlaced = (node.nLeft + node.nRight) / 2;
    if (m_pLevels[nDepth] < nPlaced)
        m_pLevels[nDepth] = nPlaced;
    DrawNode(nDepth, nPlaced, node.nLeft, node.nRight, node.pNode);
    return nPlaced;
}

CMainDlg::NodeReach CMainDlg::Reach(UINT cx, UINT cy, UINT nLeft, UINT nRight) const {
    const std::int64_t x = cx, y = cy, xLeft = std::int64_t{m_nStep} * nLeft,
                       xRight = std::int64_t{m_nStep} * nRight;
    // What the node may set, with two pixels to spare: its circle and label, and its lines
    // down to the next level's centres.
    const std::int64_t nHalfW = std::max<std::int64_t>(m_nRadius, m_nLabelHalfWidth) + 2;
    const std::int64_t nHalfH = std::max<std::int64_t>(m_nRadius, m_nLabelHalfHeight) + 2;
    return NodeReach{std::min(x - nHalfW, xLeft - 2), y - nHalfH, std::max(x + nHalfW, xRight + 2),
                     y + m_nStep + 2, x > kFar || y > kFar || xRight > kFar};
}

bool CMainDlg::OutsideSeenRows(UINT cy, UINT nRight) const {
    const std::int64_t y = cy;
    return (y < m_nSeenFromY || y >= m_nSeenToY) && y <= kFar &&
           std::int64_t{m_nStep} * nRight <= kFar;
}

std::int64_t CMainDlg::NodeRightOfCentre(std::uint32_t nKey) const {
    return std::max<std::int64_t>(m_nRadius,
                                  (nodestyle::LabelDigits(nKey) * m_nDigitWidth + 1) / 2 + 1);
}

std::int64_t CMainDlg::NodeBelowCentre() const {
    return std::max<std::int64_t>(m_nRadius, (m_nDigitHeight + 1) / 2 + 1);
}

void CMainDlg::DrawNode(UINT nDepth, UINT nPlaced, UINT nLeft, UINT nRight, CTreeNode* pNode) {
    const UINT cx = m_nStep * nPlaced;
    const UINT cy = m_nStep * (nDepth + 1);
    // A highlight is shown once; a path mark stays. A mark that stays is not written again,
    // so that the walk leaves the payloads as it found them.
    NodeInfo& info = *pNode->m_pInfo;
    const std::uint32_t nMark = info.nMark;
    if (nMark != MARK_PATH && nMark != MARK_NONE)
        info.nMark = MARK_NONE;
    if (nMark == MARK_HIGHLIGHT) {
        m_bLit = true;
        m_nLitKey = pNode->m_nKey;
        m_ptLit = POINT{static_cast<LONG>(cx), static_cast<LONG>(cy)};
    }
    if (nDepth == 0)
        m_ptRoot = POINT{static_cast<LONG>(cx), static_cast<LONG>(cy)};
    // Past the last pixel its circle and label cell may set; its lines end in its
    // children's circles.
    if (cx + m_nMostRightOfCentre > m_nPictureRight)
        m_nPictureRight = std::max(m_nPictureRight, cx + NodeRightOfCentre(pNode->m_nKey));
    m_nPictureBottom = std::max(m_nPictureBottom, cy + NodeBelowCentre());
    // The place is made where it is kept, rather than copied there.
    PlacedNode alone;
    PlacedNode& placed = m_pPlaced != nullptr ? m_pPlaced->emplace_back() : alone;
    placed.nKey = pNode->m_nKey;
    placed.nColumn = nPlaced;
    placed.nDepth = nDepth;
    placed.nLeft = nLeft;
    placed.nRight = nRight;
    placed.nMark = static_cast<std::uint8_t>(nMark);
    placed.bSmaller = pNode->m_pSmaller != nullptr;
    placed.bGreater = pNode->m_pGreater != nullptr;
    if (!m_bSkipsUnseen ||
        (!OutsideSeenRows(cy, nRight) && !Unseen(Reach(cx, cy, nLeft, nRight), m_rcSeen)))
        DrawPlaced(m_dcCanvas, placed);
}

void CMainDlg::DrawPlaced(CDC& dc, const PlacedNode& node) const {
    const UINT cx = m_nStep * node.nColumn;
    const UINT cy = m_nStep * (node.nDepth + 1);
    CPen pen(PS_SOLID, 1, nodestyle::kPen);
    CPen* pOldPen = dc.SelectObject(&pen);
    const double dd = Diagonal(m_nRadius);
    if (m_layout == Layout::KeyOrder) {
        // Each line runs along the line between the two centres, from circle to circle.
        const auto line = [&](UINT nChild) {
            const layout::LineEnds ends =
                layout::LineBetween(cx, cy, static_cast<double>(m_nStep) * nChild,
                                    static_cast<double>(cy) + m_nStep, m_nRadius);
            dc.MoveTo(ends.x1, ends.y1);
            dc.LineTo(ends.x2, ends.y2);
        };
        if (node.bSmaller)
            line(node.nLeft);
        if (node.bGreater)
            line(node.nRight);
    } else {
        if (node.bSmaller) {
            dc.MoveTo(Truncated(cx - dd), Truncated(cy + dd));
            dc.LineTo(Truncated(m_nStep * node.nLeft + dd) - 1, Truncated(cy + m_nStep - dd) + 1);
        }
        if (node.bGreater) {
            dc.MoveTo(Truncated(cx + dd), Truncated(cy + dd));
            dc.LineTo(Truncated(m_nStep * node.nRight - dd) + 1, Truncated(cy + m_nStep - dd) + 1);
        }
    }

    CBrush brush(nodestyle::Fill(node.nMark, m_crBack));
    CBrush* pOldBrush = dc.SelectObject(&brush);

    const int r = static_cast<int>(m_nRadius);
    Ellipse(dc.m_hDC, static_cast<int>(cx) - r, static_cast<int>(cy) - r, static_cast<int>(cx) + r,
            static_cast<int>(cy) + r);

    char szKey[16];
    const int nLen = static_cast<int>(std::to_chars(szKey, szKey + 10, node.nKey).ptr - szKey);
    SIZE extent;
    GetTextExtentPoint32A(dc.m_hDC, szKey, nLen, &extent);
    dc.TextOut(static_cast<int>(cx) - extent.cx / 2, static_cast<int>(cy) - extent.cy / 2, szKey,
               nLen);

    dc.SelectObject(pOldPen);
    pen.DeleteObject();
    dc.SelectObject(pOldBrush);
    brush.DeleteObject();
}

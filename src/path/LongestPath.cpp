/*
 * Finds a longest path in one bottom-up pass and marks its nodes from the top down. ComputeHeights
 * stores both subtree heights in each node and picks the apex; the other functions only read those
 * heights, so the tree must not change in between.
 */
#include "path/LongestPath.h"

#include "path/PostOrder.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include <algorithm>
#include <cstddef>

namespace path {

HeightPass ComputeHeights(CTreeNode* pNode, LongestPath best, bool bClearMarks,
                          const std::function<void(const CTreeNode*)>& visit) {
    // Each node after its subtrees, the smaller first, with both heights below it.
    const std::uint32_t nHeight = WalkPostOrderWith<std::uint32_t>(
        pNode, [&](CTreeNode* pTop, CTreeNode*, std::size_t, std::uint32_t nSmaller,
                   std::uint32_t nGreater) {
            NodeInfo& info = *pTop->m_pInfo;
            info.nSmallerHeight = nSmaller;
            info.nGreaterHeight = nGreater;
            if (bClearMarks)
                info.nMark = MARK_NONE;
            // Heights count nodes, so their sum is the path's length in edges: sides of 2 and 1
            // give 3. A leaf's 0 equals the starting best and sets the tie flag, which the first
            // longer path clears.
            Compare(pTop, nSmaller + nGreater, best);
            if (visit)
                visit(pTop);
            return 1 + std::max(nSmaller, nGreater);
        });
    return HeightPass{nHeight, best};
}

CTreeNode* TallerChild(const CTreeNode* pNode) {
    const NodeInfo& info = *pNode->m_pInfo;
    if (info.nSmallerHeight == info.nGreaterHeight)
        return nullptr;
    return info.nSmallerHeight > info.nGreaterHeight ? pNode->m_pSmaller : pNode->m_pGreater;
}

CTreeNode* DeeperChild(const CTreeNode* pNode) {
    const NodeInfo& info = *pNode->m_pInfo;
    return info.nGreaterHeight > info.nSmallerHeight ? pNode->m_pGreater : pNode->m_pSmaller;
}

void MarkChain(CTreeNode* pNode) {
    for (; pNode != nullptr; pNode = TallerChild(pNode))
        pNode->m_pInfo->nMark = MARK_PATH;
}

LongestPath Solve(CTreeNode* pRoot) {
    const LongestPath best = ComputeHeights(pRoot).best;
    MarkPath(best, MarkChain);
    return best;
}

} // namespace path

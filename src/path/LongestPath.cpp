#include "path/LongestPath.h"

#include "path/PostOrder.h"

#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include <algorithm>
#include <cstddef>

namespace path {

namespace {

// The height of a subtree whose root's heights are already stored; 0 for no subtree.
std::uint32_t HeightOf(const CTreeNode* pNode) {
    if (pNode == nullptr)
        return 0;
    const NodeInfo& info = *pNode->m_pInfo;
    return 1 + std::max(info.nSmallerHeight, info.nGreaterHeight);
}

// The comparison of one node's length with the best so far.
void Compare(CTreeNode* pNode, std::uint32_t nLength, LongestPath& best) {
    if (nLength == best.nBestLen) {
        best.bTie = 1;
    } else if (nLength > best.nBestLen) {
        best = LongestPath{pNode, nLength, 0};
    }
}

} // namespace

HeightPass ComputeHeights(CTreeNode* pNode, LongestPath best, bool bClearMarks,
                          const std::function<void(const CTreeNode*)>& visit) {
    // Each node after its subtrees, the smaller first, so that both heights below it are
    // stored when it is reached.
    WalkPostOrder(pNode, [&](CTreeNode* pTop, CTreeNode*, std::size_t) {
        const std::uint32_t nSmaller = HeightOf(pTop->m_pSmaller);
        const std::uint32_t nGreater = HeightOf(pTop->m_pGreater);
        NodeInfo& info = *pTop->m_pInfo;
        info.nSmallerHeight = nSmaller;
        info.nGreaterHeight = nGreater;
        if (bClearMarks)
            info.nMark = MARK_NONE;
        Compare(pTop, nSmaller + nGreater, best);
        if (visit)
            visit(pTop);
    });
    return HeightPass{HeightOf(pNode), best};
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

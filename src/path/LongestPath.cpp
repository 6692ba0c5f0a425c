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
void Compare(CTreeNode* pNode, std::uint32_t nLength, CTreeNode*& pBest, std::uint32_t& nBestLen,
             std::uint8_t& bTie) {
    if (nLength == nBestLen) {
        bTie = 1;
    } else if (nLength > nBestLen) {
        pBest = pNode;
        nBestLen = nLength;
        bTie = 0;
    }
}

} // namespace

std::uint32_t ComputeHeights(CTreeNode* pNode, CTreeNode*& pBest, std::uint32_t& nBestLen,
                             std::uint8_t& bTie) {
    // Each node after its subtrees, the smaller first, so that both heights below it are
    // stored when it is reached.
    WalkPostOrder(pNode, [&](CTreeNode* pTop, CTreeNode*, std::size_t) {
        const std::uint32_t nSmaller = HeightOf(pTop->m_pSmaller);
        const std::uint32_t nGreater = HeightOf(pTop->m_pGreater);
        NodeInfo& info = *pTop->m_pInfo;
        info.nSmallerHeight = nSmaller;
        info.nGreaterHeight = nGreater;
        info.nMark = MARK_NONE;
        Compare(pTop, nSmaller + nGreater, pBest, nBestLen, bTie);
    });
    return HeightOf(pNode);
}

void MarkChain(CTreeNode* pNode) {
    if (pNode == nullptr)
        return;
    for (;;) {
        NodeInfo& info = *pNode->m_pInfo;
        info.nMark = MARK_PATH;
        if (info.nSmallerHeight == info.nGreaterHeight)
            return;
        pNode = info.nSmallerHeight > info.nGreaterHeight ? pNode->m_pSmaller : pNode->m_pGreater;
    }
}

} // namespace path

#include "path/LongestPath.h"

#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include <algorithm>

namespace path {

std::uint32_t ComputeHeights(CTreeNode* pNode, CTreeNode*& pBest, std::uint32_t& nBestLen,
                             std::uint8_t& bTie) {
    if (pNode == nullptr)
        return 0;
    const std::uint32_t nSmaller =
        pNode->m_pSmaller ? ComputeHeights(pNode->m_pSmaller, pBest, nBestLen, bTie) : 0;
    const std::uint32_t nGreater =
        pNode->m_pGreater ? ComputeHeights(pNode->m_pGreater, pBest, nBestLen, bTie) : 0;
    NodeInfo& info = *pNode->m_pInfo;
    info.nSmallerHeight = nSmaller;
    info.nGreaterHeight = nGreater;
    info.nMark = MARK_NONE;
    const std::uint32_t nLength = nSmaller + nGreater;
    if (nLength == nBestLen) {
        bTie = 1;
    } else if (nLength > nBestLen) {
        pBest = pNode;
        nBestLen = nLength;
        bTie = 0;
    }
    return 1 + std::max(nSmaller, nGreater);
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

void MarkBestPath(CTreeNode* pBest, std::uint8_t bTie) {
    if (bTie) {
        MarkChain(pBest);
        return;
    }
    pBest->m_pInfo->nMark = MARK_PATH;
    MarkChain(pBest->m_pSmaller);
    MarkChain(pBest->m_pGreater);
}

} // namespace path

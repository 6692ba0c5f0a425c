#include "tree/SearchTree.h"

#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

namespace {

// Overwrites pNode with the key, count and payload of pReplacement, the node about to be
// destroyed in its place; the replacement leaves without a payload. The payload's count is
// of the place, and stays nFacing.
void TakeOver(CTreeNode* pNode, CTreeNode* pReplacement, std::uint32_t nFacing) {
    pNode->m_nKey = pReplacement->m_nKey;
    pNode->m_nCount = pReplacement->m_nCount;
    delete pNode->m_pInfo;
    pNode->m_pInfo = pReplacement->m_pInfo;
    pReplacement->m_pInfo = nullptr;
    if (pNode->m_pInfo != nullptr)
        pNode->m_pInfo->nFacing = nFacing;
}

} // namespace

CTreeNode* CSearchTree::Replacement(CTreeNode* pNode, CTreeNode** ppHolder) {
    CTreeNode* pHolder = nullptr;
    CTreeNode* pReplacement = pNode;
    if (pNode->m_pGreater != nullptr)
        for (pReplacement = pNode->m_pGreater; pReplacement->m_pSmaller != nullptr;
             pReplacement = pReplacement->m_pSmaller)
            pHolder = pReplacement;
    else if (pNode->m_pSmaller != nullptr)
        for (pReplacement = pNode->m_pSmaller; pReplacement->m_pGreater != nullptr;
             pReplacement = pReplacement->m_pGreater)
            pHolder = pReplacement;
    if (ppHolder != nullptr)
        *ppHolder = pHolder;
    return pReplacement;
}

void CSearchTree::KeepCountsOnRemoval(const CTreeNode* pNode, const CTreeNode* pGone,
                                      const CTreeNode* pHolder) {
    if (!m_bCounted) {
        m_bHeightKnown = false;
        return;
    }
    std::uint32_t nDepth = 0, nSize = 0;
    CountOnTheWay(pGone->m_nKey, -1, &nDepth, &nSize);
    // The node that goes has one child at most, whose subtree moves up into its place: the
    // deepest node may be in it, or be the node itself.
    if (nDepth + (nSize - 1) >= m_nHeight)
        m_bHeightKnown = false;
    // A child that moves from one side of its parent to the other faces the other side of
    // its own: the greater child of a smaller child, or the smaller child of a greater one,
    // whose parent's count is its subtree's size.
    if (pHolder == nullptr)
        return;
    CTreeNode* pChild = pNode->m_pGreater != nullptr ? pGone->m_pGreater : pGone->m_pSmaller;
    if (pChild != nullptr)
        pChild->m_pInfo->nFacing = Facing(pGone) - 1 - Facing(pChild);
}

std::uint8_t CSearchTree::Remove(CTreeNode* pNode) {
    if (pNode == nullptr)
        return 0;
    --m_nKeys;
    if (pNode->m_nCount > 1) {
        --pNode->m_nCount;
        m_pParent = nullptr;
        return 1;
    }
    CTreeNode* pHolder = nullptr;
    CTreeNode* pReplacement = Replacement(pNode, &pHolder);
    KeepCountsOnRemoval(pNode, pReplacement, pHolder);
    const std::uint32_t nFacing = m_bCounted ? Facing(pNode) : 0;
    if (pNode->m_pGreater != nullptr) {
        // The in-order successor: leftmost node of the greater subtree, held by pNode's
        // greater link or by the smaller link of pHolder.
        TakeOver(pNode, pReplacement, nFacing);
        if (pHolder == nullptr)
            pNode->m_pGreater = pReplacement->m_pGreater;
        else
            pHolder->m_pSmaller = pReplacement->m_pGreater;
        delete pReplacement;
    } else if (pNode->m_pSmaller != nullptr) {
        // The in-order predecessor: rightmost node of the smaller subtree, held by pNode's
        // smaller link or by the greater link of pHolder.
        TakeOver(pNode, pReplacement, nFacing);
        if (pHolder == nullptr)
            pNode->m_pSmaller = pReplacement->m_pSmaller;
        else
            pHolder->m_pGreater = pReplacement->m_pSmaller;
        delete pReplacement;
    } else {
        if (m_pParent == nullptr && m_pRoot != nullptr)
            Locate(false, m_pRoot, pNode->m_nKey);
        if (m_pParent != nullptr) {
            if (m_pParent->m_pGreater == pNode)
                m_pParent->m_pGreater = nullptr;
            else
                m_pParent->m_pSmaller = nullptr;
        }
        if (pNode == m_pRoot)
            m_pRoot = nullptr;
        delete pNode;
    }
    --m_nNodes;
    m_nShape = NewShape();
    m_pParent = nullptr;
    m_least = m_greatest = End{}; // found again by the next insert
    return 2;
}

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

void CSearchTree::KeepCountsOnRemoval(CTreeNode* pNode, CTreeNode* pGone,
                                      const CTreeNode* pHolder) {
    if (!m_bCounted) {
        KeepEndsOnRemoval(pNode, pGone, pHolder);
        return;
    }
    const Way way = CountOnTheWay(pGone->m_nKey, -1);
    const bool bGreaterSide = pNode->m_pGreater != nullptr;
    // The node that goes has one child at most, whose subtree moves up into its place.
    CTreeNode* pChild = pGone == pNode ? nullptr
                        : bGreaterSide ? pGone->m_pGreater
                                       : pGone->m_pSmaller;
    // Down the right edge to the node that goes, and its greater child there, the greatest
    // key's node moves up with that child; so does the least key's down the left edge.
    const bool bLiftsEnd = pChild != nullptr && pHolder == nullptr &&
                           (bGreaterSide ? way.bAllGreater : way.bAllSmaller);
    End& lifted = bGreaterSide ? m_greatest : m_least;
    --m_levels[way.nDepth];
    if (pChild != nullptr) {
        // A subtree that holds the end and as many nodes as levels down to it is the way
        // there, a node a level: lifted, the deepest of its levels loses one.
        const std::uint32_t nChildDepth = way.nDepth + 1, nBottom = nChildDepth + (way.nSize - 2);
        if (bLiftsEnd && lifted.pNode != nullptr && lifted.nDepth == nBottom) {
            ++m_levels[way.nDepth];
            --m_levels[nBottom];
        } else {
            LiftLevels(pChild, nChildDepth);
        }
    }
    while (!m_levels.empty() && m_levels.back() == 0)
        m_levels.pop_back();

    // The edges: a leaf at an end leaves the rest of its edge; any other node that goes from
    // an edge leaves it to be found again.
    for (const bool bGreatest : {false, true}) {
        std::vector<CTreeNode*>& edge = bGreatest ? m_greatestEdge : m_leastEdge;
        if (!(bGreatest ? way.bAllGreater : way.bAllSmaller) || edge.empty())
            continue;
        if (pGone == pNode && edge.back() == pGone)
            edge.pop_back();
        else
            edge.clear();
    }

    // The ends: one that goes as a leaf leaves its parent the end; the node that goes, an end,
    // leaves its key and place to the deleted node just above it; an end in the subtree lifted
    // moves up.
    for (End* pEnd : {&m_least, &m_greatest}) {
        if (pEnd->pNode == nullptr)
            continue;
        if (pEnd->pNode == pGone && pGone == pNode)
            *pEnd = way.pParent != nullptr ? End{way.pParent, pEnd->nDepth - 1} : End{};
        else if (pEnd->pNode == pGone)
            *pEnd = End{pNode, pEnd->nDepth - 1};
        else if (bLiftsEnd && pEnd == &lifted)
            --pEnd->nDepth;
    }

    // A child that moves from one side of its parent to the other faces the other side of
    // its own: the greater child of a smaller child, or the smaller child of a greater one,
    // whose parent's count is its subtree's size.
    if (pHolder == nullptr || pChild == nullptr)
        return;
    pChild->m_pInfo->nFacing = Facing(pGone) - 1 - Facing(pChild);
}

void CSearchTree::KeepEndsOnRemoval(const CTreeNode* pNode, const CTreeNode* pGone,
                                    const CTreeNode* pHolder) {
    // Without the way down from the root, a child that moves up into the place of its parent,
    // pNode's own child, may lift an end with it: the ends are found again by the next insert.
    // A child that moves up from deeper down is on neither edge, nor is the node that goes.
    const bool bLifts = pGone != pNode && pHolder == nullptr &&
                        (pGone->m_pSmaller != nullptr || pGone->m_pGreater != nullptr);
    if (!EndsKnown() || bLifts) {
        ForgetEnds();
        return;
    }
    // An end that goes, as a leaf or by giving its key to the node above it, leaves that node
    // the end, one level up: the node before it on its edge.
    for (End* pEnd : {&m_least, &m_greatest}) {
        if (pEnd->pNode != pGone)
            continue;
        std::vector<CTreeNode*>& edge = pEnd == &m_greatest ? m_greatestEdge : m_leastEdge;
        if (edge.size() < 2 || edge.back() != pGone) {
            ForgetEnds();
            return;
        }
        edge.pop_back();
        pEnd->pNode = edge.back();
        --pEnd->nDepth;
    }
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
    return 2;
}

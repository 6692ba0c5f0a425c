#include "tree/SearchTree.h"

#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include <algorithm>
#include <vector>

// The counts and the height. A node's count is of its subtree's side that faces its parent,
// so an insert changes only the counts of the nodes on its way whose facing side it goes
// into: none for a new greatest key, the root's alone for a new least one.

std::uint32_t CSearchTree::Facing(const CTreeNode* pNode) {
    return pNode->m_pInfo->nFacing;
}

void CSearchTree::LinkedFromOutside() {
    m_nShape = NewShape();
    ForgetEnds();
    m_bCounted = false;
}

bool CSearchTree::KeepCounts() {
    if (m_bCounted)
        return true;
    if (m_pRoot != nullptr && m_pRoot->m_pInfo == nullptr)
        return false;
    Survey(true);
    return true;
}

std::uint32_t CSearchTree::Height() {
    if (!m_bCounted)
        return Survey(false);
    return m_levels.empty() ? 0 : static_cast<std::uint32_t>(m_levels.size() - 1);
}

std::uint32_t CSearchTree::Survey(bool bCount) {
    if (bCount)
        m_levels.clear();
    // Each node after its subtrees, with the pending nodes on the heap, so that a tree of any
    // depth is counted.
    struct Pending {
        CTreeNode* pNode;
        std::uint32_t nDepth;
        std::uint32_t nSmaller = 0; // the size of its smaller subtree, once counted
        bool bFacesSmaller;         // its count is of its smaller side
        unsigned char stage = 0;    // 0 entered, 1 smaller counted, 2 greater counted
    };
    std::vector<Pending> pending;
    if (m_pRoot != nullptr)
        pending.push_back({m_pRoot, 0, 0, true});
    std::uint32_t nHeight = 0, nLast = 0; // the size of the subtree counted last
    while (!pending.empty()) {
        Pending& top = pending.back();
        nHeight = std::max(nHeight, top.nDepth);
        if (top.stage == 0) {
            if (bCount) {
                if (top.nDepth >= m_levels.size())
                    m_levels.resize(top.nDepth + std::size_t{1}, 0);
                ++m_levels[top.nDepth];
            }
            top.stage = 1;
            nLast = 0;
            if (CTreeNode* pSmaller = top.pNode->m_pSmaller) {
                pending.push_back({pSmaller, top.nDepth + 1, 0, false});
                continue;
            }
        }
        if (top.stage == 1) {
            top.nSmaller = nLast;
            top.stage = 2;
            nLast = 0;
            if (CTreeNode* pGreater = top.pNode->m_pGreater) {
                pending.push_back({pGreater, top.nDepth + 1, 0, true});
                continue;
            }
        }
        if (bCount)
            top.pNode->m_pInfo->nFacing = top.bFacesSmaller ? top.nSmaller : nLast;
        nLast += top.nSmaller + 1;
        pending.pop_back();
    }
    m_bCounted = m_bCounted || bCount;
    return nHeight;
}

void CSearchTree::CountLinked(const CTreeNode* pParent, const CTreeNode* pNode) {
    // A new least key is on the root's smaller side and on no other node's facing side; a new
    // greatest key on no node's facing side at all.
    if (pParent == m_least.pNode && pNode == pParent->m_pSmaller) {
        ++m_pRoot->m_pInfo->nFacing;
        return;
    }
    if (pParent == m_greatest.pNode && pNode == pParent->m_pGreater)
        return;
    CountOnTheWay(pNode->m_nKey, 1);
}

CSearchTree::Way CSearchTree::CountOnTheWay(std::uint32_t nKey, int nDelta) {
    // The ranks below the node passed lie in [nLow, nHigh], its own is nRank.
    Way way;
    CTreeNode* p = m_pRoot;
    bool bFacesSmaller = true;
    std::uint32_t nLow = 1, nHigh = m_nNodes, nRank = Facing(p) + 1;
    while (p->m_nKey != nKey) {
        const bool bSmaller = nKey < p->m_nKey;
        if (bSmaller == bFacesSmaller)
            p->m_pInfo->nFacing += static_cast<std::uint32_t>(nDelta);
        way.pParent = p;
        p = bSmaller ? p->m_pSmaller : p->m_pGreater;
        if (bSmaller) {
            nHigh = nRank - 1;
            nRank = nHigh - Facing(p);
        } else {
            nLow = nRank + 1;
            nRank = nLow + Facing(p);
        }
        bFacesSmaller = !bSmaller;
        way.bAllGreater = way.bAllGreater && !bSmaller;
        way.bAllSmaller = way.bAllSmaller && bSmaller;
        ++way.nDepth;
    }
    way.nSize = nHigh - nLow + 1;
    return way;
}

void CSearchTree::LiftLevels(const CTreeNode* pNode, std::uint32_t nDepth) {
    std::vector<std::pair<const CTreeNode*, std::uint32_t>> pending{{pNode, nDepth}};
    while (!pending.empty()) {
        const auto [p, nAt] = pending.back();
        pending.pop_back();
        --m_levels[nAt];
        ++m_levels[nAt - 1];
        for (const CTreeNode* pChild : {p->m_pSmaller, p->m_pGreater})
            if (pChild != nullptr)
                pending.push_back({pChild, nAt + 1});
    }
}

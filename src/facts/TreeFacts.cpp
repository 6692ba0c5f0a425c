#include "facts/TreeFacts.h"

#include "path/PostOrder.h"
#include "tree/NodeInfo.h"
#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

#include <algorithm>
#include <set>

namespace facts {

Counts CountTree(const CSearchTree& tree) {
    Counts counts;
    counts.nDepthMark = tree.m_nMaxDepth;
    struct Pending {
        const CTreeNode* pNode;
        std::uint32_t nDepth;
    };
    std::vector<Pending> pending;
    if (tree.m_pRoot != nullptr)
        pending.push_back({tree.m_pRoot, 0});
    while (!pending.empty()) {
        const Pending p = pending.back();
        pending.pop_back();
        ++counts.nNodes;
        counts.nKeys += p.pNode->m_nCount;
        counts.nHeight = std::max(counts.nHeight, p.nDepth);
        for (const CTreeNode* pChild : {p.pNode->m_pSmaller, p.pNode->m_pGreater})
            if (pChild != nullptr)
                pending.push_back({pChild, p.nDepth + 1});
    }
    return counts;
}

std::optional<std::uint32_t> LeastKey(const CTreeNode* pNode) {
    if (pNode == nullptr)
        return std::nullopt;
    while (pNode->m_pSmaller != nullptr)
        pNode = pNode->m_pSmaller;
    return pNode->m_nKey;
}

std::optional<std::uint32_t> GreatestKey(const CTreeNode* pNode) {
    if (pNode == nullptr)
        return std::nullopt;
    while (pNode->m_pGreater != nullptr)
        pNode = pNode->m_pGreater;
    return pNode->m_nKey;
}

Neighbours NeighboursOf(const CTreeNode* pNode, std::uint32_t nKey) {
    Neighbours n;
    while (pNode != nullptr) {
        if (pNode->m_nKey < nKey) {
            n.predecessor = pNode->m_nKey;
            pNode = pNode->m_pGreater;
        } else if (pNode->m_nKey > nKey) {
            n.successor = pNode->m_nKey;
            pNode = pNode->m_pSmaller;
        } else {
            n.nCount = pNode->m_nCount;
            if (pNode->m_pSmaller != nullptr)
                n.predecessor = GreatestKey(pNode->m_pSmaller);
            if (pNode->m_pGreater != nullptr)
                n.successor = LeastKey(pNode->m_pGreater);
            break;
        }
    }
    return n;
}

namespace {

std::uint32_t HeightOf(const CTreeNode* pNode) {
    if (pNode == nullptr)
        return 0;
    return 1 + std::max(pNode->m_pInfo->nSmallerHeight, pNode->m_pInfo->nGreaterHeight);
}

// From pNode down its taller side to a leaf, the smaller where both are as tall.
void Down(const CTreeNode* pNode, std::vector<std::uint32_t>& keys) {
    while (pNode != nullptr) {
        keys.push_back(pNode->m_nKey);
        const NodeInfo& info = *pNode->m_pInfo;
        pNode = info.nGreaterHeight > info.nSmallerHeight ? pNode->m_pGreater : pNode->m_pSmaller;
    }
}

// The chain Solve marks from pNode: down the strictly taller side, stopping at a node whose
// sides are as tall.
void MarkedChain(const CTreeNode* pNode, std::set<std::uint32_t>& keys) {
    while (pNode != nullptr) {
        keys.insert(pNode->m_nKey);
        const NodeInfo& info = *pNode->m_pInfo;
        if (info.nSmallerHeight == info.nGreaterHeight)
            return;
        pNode = info.nSmallerHeight > info.nGreaterHeight ? pNode->m_pSmaller : pNode->m_pGreater;
    }
}

} // namespace

LongestPathFacts LongestPathOf(CTreeNode* pRoot) {
    LongestPathFacts facts;
    // The heights, as Solve's pass writes them, and its choice of apex and tie.
    CTreeNode* pBest = nullptr;
    std::uint32_t nBest = 0;
    bool bTie = false;
    path::WalkPostOrder(pRoot, [&](CTreeNode* pTop, CTreeNode*, std::size_t) {
        NodeInfo& info = *pTop->m_pInfo;
        info.nSmallerHeight = HeightOf(pTop->m_pSmaller);
        info.nGreaterHeight = HeightOf(pTop->m_pGreater);
        const std::uint32_t nLength = info.nSmallerHeight + info.nGreaterHeight;
        if (nLength == nBest)
            bTie = true;
        else if (nLength > nBest)
            pBest = pTop, nBest = nLength, bTie = false;
    });
    if (pBest == nullptr)
        return facts;
    facts.pApex = pBest;
    facts.nLength = nBest;
    // One end in the smaller subtree, up to the apex, down to the other end.
    std::vector<std::uint32_t> smaller;
    Down(pBest->m_pSmaller, smaller);
    facts.arrKeys.assign(smaller.rbegin(), smaller.rend());
    facts.arrKeys.push_back(pBest->m_nKey);
    Down(pBest->m_pGreater, facts.arrKeys);
    std::set<std::uint32_t> marked;
    if (bTie) {
        MarkedChain(pBest, marked);
    } else {
        marked.insert(pBest->m_nKey);
        MarkedChain(pBest->m_pSmaller, marked);
        MarkedChain(pBest->m_pGreater, marked);
    }
    for (const std::uint32_t nKey : facts.arrKeys)
        if (marked.count(nKey) != 0)
            facts.arrMarked.push_back(nKey);
    return facts;
}

} // namespace facts

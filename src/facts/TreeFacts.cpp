#include "facts/TreeFacts.h"

#include "path/LevelHeights.h"
#include "path/LongestPath.h"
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

// From pNode down the way a longest path goes on, to a leaf.
void Down(const CTreeNode* pNode, std::vector<std::uint32_t>& keys) {
    for (; pNode != nullptr; pNode = path::DeeperChild(pNode))
        keys.push_back(pNode->m_nKey);
}

} // namespace

namespace {

// The path's facts from a pass that has found its apex and fresh heights.
LongestPathFacts PathFacts(const path::LongestPath& best) {
    LongestPathFacts facts;
    CTreeNode* pBest = best.pBest;
    if (pBest == nullptr)
        return facts;
    facts.pApex = pBest;
    facts.nLength = best.nBestLen;
    // One end in the smaller subtree, up to the apex, down to the other end.
    std::vector<std::uint32_t> smaller;
    Down(pBest->m_pSmaller, smaller);
    facts.arrKeys.assign(smaller.rbegin(), smaller.rend());
    facts.arrKeys.push_back(pBest->m_nKey);
    Down(pBest->m_pGreater, facts.arrKeys);
    std::set<std::uint32_t> marked;
    path::ForEachMarked(best, [&](const CTreeNode* pNode) { marked.insert(pNode->m_nKey); });
    for (const std::uint32_t nKey : facts.arrKeys)
        if (marked.count(nKey) != 0)
            facts.arrMarked.push_back(nKey);
    return facts;
}

} // namespace

LongestPathFacts LongestPathOf(CTreeNode* pRoot) {
    // The heights and the path as Solve's own pass finds them, the marks left as they are.
    return PathFacts(path::ComputeHeightsByLevels(pRoot).best);
}

CountsAndPath CountsAndPathOf(CSearchTree& tree) {
    CountsAndPath facts;
    Counts& counts = facts.counts;
    counts.nDepthMark = tree.m_nMaxDepth;
    const path::HeightPass pass =
        path::ComputeHeightsByLevels(tree.m_pRoot, [&](const CTreeNode* pNode) {
            ++counts.nNodes;
            counts.nKeys += pNode->m_nCount;
        });
    // The height in nodes, less one: the deepest node's depth.
    counts.nHeight = pass.nHeight > 0 ? pass.nHeight - 1 : 0;
    facts.path = PathFacts(pass.best);
    return facts;
}

} // namespace facts

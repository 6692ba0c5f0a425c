#pragma once

#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include <cstdint>
#include <functional>

// The rules of the longest-path search, on a bare tree of nodes that carry a NodeInfo. The
// walks keep their pending nodes on the heap, so a tree of any depth is solved.
namespace path {

// The best path a height pass has found so far.
struct LongestPath {
    CTreeNode* pBest = nullptr; // its apex: the first node with the greatest length
    std::uint32_t nBestLen = 0; // its length in edges
    std::uint8_t bTie = 0;      // 1 when a node visited later had the same length
};

// The comparison of one node's length with the best so far: the first of the greatest length
// stays; one as long after it sets the tie flag.
inline void Compare(CTreeNode* pNode, std::uint32_t nLength, LongestPath& best) {
    if (nLength == best.nBestLen) {
        best.bTie = 1;
    } else if (nLength > best.nBestLen) {
        best = LongestPath{pNode, nLength, 0};
    }
}

// What a height pass gives: the subtree's height, in nodes (0 for none), and the best path.
struct HeightPass {
    std::uint32_t nHeight = 0;
    LongestPath best;
};

// Post-order pass, smaller side first: writes both subtree heights of every node, clears
// its mark (unless bClearMarks is false, for a pass that only tells the path), and keeps the
// first node visited whose length (the sum of its two heights, in edges) is the greatest so
// far; the tie flag becomes 1 when a later node equals it. The comparison carries on from
// best, as one running comparison. visit, when given, sees each node as the pass reaches it,
// for what else is to be learnt of every node in the same walk.
HeightPass ComputeHeights(CTreeNode* pNode, LongestPath best = {}, bool bClearMarks = true,
                          const std::function<void(const CTreeNode*)>& visit = {});

// Where a chain of the marking goes on below pNode: its strictly taller side, or none where
// both sides are as tall. Needs fresh heights.
CTreeNode* TallerChild(const CTreeNode* pNode);
// Where a longest path that comes down into pNode goes on: its taller side, the smaller
// where both are as tall; none at a leaf. Needs fresh heights.
CTreeNode* DeeperChild(const CTreeNode* pNode);

// Marks pNode and follows the strictly taller side downward, marking each node, until a
// node whose two subtrees are equally tall (marked, not passed). Needs fresh heights.
void MarkChain(CTreeNode* pNode);

// Marks the nodes of the best path that Solve marks: with a tie only the chain that starts
// at the apex, otherwise the apex and one chain into each of its subtrees. markChain marks
// one chain as MarkChain does. Nothing without an apex.
template <class ChainMarker> void MarkPath(const LongestPath& best, ChainMarker markChain) {
    if (best.pBest == nullptr)
        return;
    if (best.bTie) {
        // Another apex is as long: only the chain that starts at this one.
        markChain(best.pBest);
        return;
    }
    best.pBest->m_pInfo->nMark = MARK_PATH;
    markChain(best.pBest->m_pSmaller);
    markChain(best.pBest->m_pGreater);
}

// Calls visit(pNode) for each node Solve marks, in the order it marks them, without marking.
template <class Visit> void ForEachMarked(const LongestPath& best, Visit visit) {
    const auto chain = [&](CTreeNode* pNode) {
        for (; pNode != nullptr; pNode = TallerChild(pNode))
            visit(pNode);
    };
    if (best.pBest == nullptr)
        return;
    if (best.bTie) {
        chain(best.pBest);
        return;
    }
    visit(best.pBest);
    chain(best.pBest->m_pSmaller);
    chain(best.pBest->m_pGreater);
}

// Solve on a bare tree: the height pass from the root, then the marks; returns the best path
// (no apex when the tree has fewer than two nodes, and then nothing is marked).
LongestPath Solve(CTreeNode* pRoot);

} // namespace path

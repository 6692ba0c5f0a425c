#pragma once

#include <cstdint>

class CTreeNode;

// The rules of the longest-path search, on a bare tree of nodes that carry a NodeInfo. The
// walks keep their pending nodes on the heap, so a tree of any depth is solved.
namespace path {

// Post-order pass, smaller side first: writes both subtree heights of every node, clears
// its mark, and keeps in pBest the first node visited whose length (the sum of its two
// heights, in edges) is the greatest so far; bTie becomes 1 when a later node equals it.
// The three values carry on from what they hold at the call, as one running comparison.
// Returns the height, in nodes, of the subtree at pNode (0 for null).
std::uint32_t ComputeHeights(CTreeNode* pNode, CTreeNode*& pBest, std::uint32_t& nBestLen,
                             std::uint8_t& bTie);

// Marks pNode and follows the strictly taller side downward, marking each node, until a
// node whose two subtrees are equally tall (marked, not passed). Needs fresh heights.
void MarkChain(CTreeNode* pNode);

} // namespace path

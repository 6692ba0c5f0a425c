#pragma once

#include <cstdint>

class CTreeNode;

// The rules of the longest-path search, on a bare tree of nodes that carry a NodeInfo.
// The dialog keeps the search's result in its own fields and passes them in by reference.
namespace path {

// Post-order pass, smaller side first: writes both subtree heights of every node, clears
// its mark, and keeps in pBest the first node visited whose length (the sum of its two
// heights, in edges) is the greatest so far; bTie becomes 1 when a later node equals it.
// Returns the height, in nodes, of the subtree at pNode (0 for null).
std::uint32_t ComputeHeights(CTreeNode* pNode, CTreeNode*& pBest, std::uint32_t& nBestLen,
                             std::uint8_t& bTie);

// Marks pNode and follows the strictly taller side downward, marking each node, until a
// node whose two subtrees are equally tall (marked, not passed). Needs fresh heights.
void MarkChain(CTreeNode* pNode);

// Marks the path found by the pass: with a tie, only the chain from the apex; otherwise the
// apex and one chain into each of its subtrees.
void MarkBestPath(CTreeNode* pBest, std::uint8_t bTie);

} // namespace path

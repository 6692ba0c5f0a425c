#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class CSearchTree;
class CTreeNode;

// What can be told of a tree: its counts, its height, its ends, a key's neighbours, and its
// longest path in words.
namespace facts {

struct Counts {
    std::uint32_t nNodes = 0;     // distinct keys
    std::uint64_t nKeys = 0;      // with their repeats
    std::uint32_t nHeight = 0;    // the deepest node's depth now (0 for one node or none)
    std::uint32_t nDepthMark = 0; // the greatest depth the tree has reached, as the caption shows
};
Counts CountTree(const CSearchTree& tree);

// The least and the greatest key; none for an empty tree.
std::optional<std::uint32_t> LeastKey(const CTreeNode* pRoot);
std::optional<std::uint32_t> GreatestKey(const CTreeNode* pRoot);

// A key's place: its count (0 when it is not in the tree), and the keys next below and above
// it in the tree, if any.
struct Neighbours {
    std::uint32_t nCount = 0;
    std::optional<std::uint32_t> predecessor, successor;
};
Neighbours NeighboursOf(const CTreeNode* pRoot, std::uint32_t nKey);

// The longest path between two nodes as Solve finds it: its length in edges, its apex (the
// first node a post-order walk meets with the greatest length), its keys from the end in the
// smaller subtree to the end in the greater one, and of those the keys Solve marks (which
// may be fewer: its marking stops where both sides of a node are as tall). No apex for a
// tree of fewer than two nodes. Writes the heights of every node's payload, as Solve's own
// pass does, and changes no mark.
struct LongestPathFacts {
    const CTreeNode* pApex = nullptr;
    std::uint32_t nLength = 0;
    std::vector<std::uint32_t> arrKeys;   // along the path, one end to the other
    std::vector<std::uint32_t> arrMarked; // those Solve marks, in the path's order
};
LongestPathFacts LongestPathOf(CTreeNode* pRoot);

// The counts and the longest path together, from one walk over the tree: what the facts
// window tells at any size costs one pass over its nodes.
struct CountsAndPath {
    Counts counts;
    LongestPathFacts path;
};
CountsAndPath CountsAndPathOf(CSearchTree& tree);

} // namespace facts

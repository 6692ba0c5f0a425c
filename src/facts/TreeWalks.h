#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CTreeNode;

// The four walks of a tree, each without recursion, so that a chain of any length is walked.
namespace facts {

enum class Walk : std::uint8_t { InOrder, PreOrder, PostOrder, Levels };

// A node a walk visits, with its depth.
struct Visit {
    const CTreeNode* pNode;
    std::uint32_t nDepth;
};

// The first nMax nodes of the walk from pRoot, in its order: in-order is ascending; pre-order
// a node, then its smaller subtree, then its greater one (the tree file's order); post-order
// both subtrees, the smaller first, then the node; by levels each depth from the smaller side.
// The time grows with the nodes given (and, for post-order, the depth of the tree).
std::vector<Visit> WalkNodes(const CTreeNode* pRoot, Walk walk,
                             std::size_t nMax = static_cast<std::size_t>(-1));

} // namespace facts

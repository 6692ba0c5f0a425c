#pragma once

#include "tree/TreeNode.h"

#include <cstddef>
#include <vector>

struct NodeInfo;

// Where a walk of a tree found each node and its payload, in the order it entered them. A
// later walk in the same order asks for its nodes and payloads from these places ahead of
// reaching them, where it would otherwise wait for each in turn; after a command changed a
// node or two, nearly every place is still the one it will reach. Only the places are used,
// never what they hold, so a place whose node is gone costs an unused fetch and nothing else.
struct EnteredNode {
    const CTreeNode* pNode;
    const NodeInfo* pInfo;
};
using WalkOrder = std::vector<EnteredNode>;

namespace walkorder {

// How far ahead of the node it enters a walk asks for nodes, and for their payloads.
constexpr std::size_t kNodesAhead = 24, kPayloadsAhead = 12;

// Asks for what the walk will reach some way after its entry i. Inlined where it is called:
// as a call of its own, which has no effect the compiler counts, it would be dropped.
[[gnu::always_inline]] inline void FetchAhead(const WalkOrder& order, std::size_t i) {
    if (i + kNodesAhead < order.size())
        CTreeNode::Prefetch(order[i + kNodesAhead].pNode);
    if (i + kPayloadsAhead < order.size())
        __builtin_prefetch(order[i + kPayloadsAhead].pInfo);
}

} // namespace walkorder

#pragma once

#include <cstdint>
#include <vector>

class CSearchTree;
class CTreeNode;

namespace path {

// Post-order walk, smaller side first, that takes one occurrence of the key of every node
// marked MARK_PATH out of tree. Each removal gives the tree the node's parent first, as a
// search from the root would (and counts the levels such a search passes in m_nDepth), but
// takes it from the walk, so the whole walk costs one visit a node. pNode is the root of
// the walk, may be null. With pRemoved, the keys taken out are added to it in their order.
void RemoveMarked(CSearchTree& tree, CTreeNode* pNode,
                  std::vector<std::uint32_t>* pRemoved = nullptr);

} // namespace path

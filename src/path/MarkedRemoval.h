#pragma once

class CSearchTree;
class CTreeNode;

namespace path {

// Post-order walk, smaller side first, that takes one occurrence of the key of every node
// marked MARK_PATH out of tree. Each removal looks its node up from the root first, so that
// the tree knows the node's parent. pNode is the root of the walk, may be null.
void RemoveMarked(CSearchTree& tree, CTreeNode* pNode);

} // namespace path

#include "tree/TreeNode.h"

#include "tree/NodeInfo.h"

CTreeNode::CTreeNode(std::uint32_t nKey) : m_nKey(nKey) {}

CTreeNode::~CTreeNode() {
    delete m_pInfo;
}

// The layout the comment on the links promises: the vtable pointer, then the fields in their
// order without padding.
static_assert(sizeof(CTreeNode) == 40 && alignof(CTreeNode) == 8);

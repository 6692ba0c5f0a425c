#include "tree/TreeNode.h"

#include "tree/NodeInfo.h"

CTreeNode::CTreeNode(std::uint32_t nKey) : m_nKey(nKey) {}

CTreeNode::~CTreeNode() {
    delete m_pInfo;
}

#include "tree/DisplayNode.h"

#include "tree/NodeInfo.h"

// A failed allocation of the record unwinds the CTreeNode part, and the new-expression that
// made the node releases its memory.
CDisplayNode::CDisplayNode(std::uint32_t nKey) : CTreeNode(nKey) {
    m_pInfo = new NodeInfo{};
}

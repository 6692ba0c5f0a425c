/*
 * Node factory that gives inserted and restored nodes a NodeInfo payload.
 */
#include "tree/DisplayTree.h"

#include "tree/DisplayNode.h"

CTreeNode* CDisplayTree::CreateNode(std::uint32_t nKey) {
    CTreeNode* pNode = new CDisplayNode(nKey);
    ++m_nNodes;
    return pNode;
}

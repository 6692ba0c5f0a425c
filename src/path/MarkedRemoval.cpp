#include "path/MarkedRemoval.h"

#include "tree/NodeInfo.h"
#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

namespace path {

void RemoveMarked(CSearchTree& tree, CTreeNode* pNode) {
    if (pNode == nullptr)
        return;
    if (pNode->m_pSmaller != nullptr)
        RemoveMarked(tree, pNode->m_pSmaller);
    if (pNode->m_pGreater != nullptr)
        RemoveMarked(tree, pNode->m_pGreater);
    if (pNode->m_pInfo->nMark == MARK_PATH) {
        // The node may be destroyed here; nothing touches it afterwards.
        tree.m_pParent = nullptr;
        tree.Remove(tree.Locate(false, tree.m_pRoot, pNode->m_nKey));
    }
}

} // namespace path

#include "path/MarkedRemoval.h"

#include "path/PostOrder.h"

#include "tree/NodeInfo.h"
#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

#include <cstddef>
#include <cstdint>

namespace path {

namespace {

// The parent and depth of pNode below the tree's root, found as a search for its key finds
// them, without the search's side effects.
void PlaceOf(const CSearchTree& tree, const CTreeNode* pNode, CTreeNode*& pParent,
             std::uint32_t& nDepth) {
    pParent = nullptr;
    nDepth = 0;
    for (CTreeNode* p = tree.m_pRoot; p != nullptr && p != pNode; ++nDepth) {
        pParent = p;
        p = p->m_nKey < pNode->m_nKey ? p->m_pGreater : p->m_pSmaller;
    }
}

} // namespace

void RemoveMarked(CSearchTree& tree, CTreeNode* pNode, std::vector<std::uint32_t>* pRemoved) {
    if (pNode == nullptr)
        return;
    // The removals come many in a row; the tree counts again when next asked.
    tree.ForgetCounts();
    // Where the walk starts in the tree: its parent and its depth.
    CTreeNode* pTopParent = nullptr;
    std::uint32_t nTopDepth = 0;
    PlaceOf(tree, pNode, pTopParent, nTopDepth);

    // Once both subtrees of a node are done, what a removal below did to them changed
    // neither the node's place nor its parent: a removal copies into its node from below it,
    // or unlinks a leaf. So the walk's parent of the node is its parent in the tree.
    WalkPostOrder(pNode, [&](CTreeNode* pTop, CTreeNode* pParent, std::size_t nLevel) {
        if (pTop->m_pInfo->nMark != MARK_PATH)
            return;
        tree.m_pParent = pParent != nullptr ? pParent : pTopParent;
        tree.m_nDepth += nTopDepth + static_cast<std::uint32_t>(nLevel);
        if (pRemoved != nullptr)
            pRemoved->push_back(pTop->m_nKey);
        tree.Remove(pTop); // may destroy the node; the walk does not touch it afterwards
    });
}

} // namespace path

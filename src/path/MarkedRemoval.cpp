#include "path/MarkedRemoval.h"

#include "tree/NodeInfo.h"
#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

#include <cstdint>
#include <vector>

namespace path {

namespace {

// A node of the walk, with how far its own visit has got.
struct RemovalFrame {
    CTreeNode* pNode;
    enum Stage : std::uint8_t { Entered, SmallerWalked, GreaterWalked } stage = Entered;
};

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

void RemoveMarked(CSearchTree& tree, CTreeNode* pNode) {
    if (pNode == nullptr)
        return;
    // Where the walk starts in the tree: its parent and its depth.
    CTreeNode* pTopParent = nullptr;
    std::uint32_t nTopDepth = 0;
    PlaceOf(tree, pNode, pTopParent, nTopDepth);

    std::vector<RemovalFrame> stack{{pNode}};
    while (!stack.empty()) {
        RemovalFrame& top = stack.back();
        CTreeNode* pTop = top.pNode;
        if (top.stage == RemovalFrame::Entered) {
            top.stage = RemovalFrame::SmallerWalked;
            if (pTop->m_pSmaller != nullptr) {
                stack.push_back({pTop->m_pSmaller});
                continue;
            }
        }
        if (top.stage == RemovalFrame::SmallerWalked) {
            top.stage = RemovalFrame::GreaterWalked;
            if (pTop->m_pGreater != nullptr) {
                stack.push_back({pTop->m_pGreater});
                continue;
            }
        }
        // Both subtrees are done, and what a removal below did to them changed neither this
        // node's place nor its parent: a removal copies into its node from below it, or
        // unlinks a leaf. So the frame beneath names this node's parent.
        if (pTop->m_pInfo->nMark == MARK_PATH) {
            const std::size_t nLevel = stack.size() - 1;
            tree.m_pParent = nLevel > 0 ? stack[nLevel - 1].pNode : pTopParent;
            tree.m_nDepth += nTopDepth + static_cast<std::uint32_t>(nLevel);
            tree.Remove(pTop); // may destroy the node; nothing touches it afterwards
        }
        stack.pop_back();
    }
}

} // namespace path

#pragma once

#include "tree/TreeNode.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace path {

// Calls visit(pNode, pParent, nLevel) for each node of the subtree below pStart once both of
// its subtrees are done, the smaller first: the walk a function calling itself for each child
// makes, with the pending nodes on the heap so that a subtree of any depth is walked. pParent
// is the node's parent within the walk (null for pStart) and nLevel its depth below pStart.
// Links are read when such a function would read them (the greater one once the smaller
// subtree is done), and a visited node is not touched again, so a visit may destroy it.
template <class Visit> void WalkPostOrder(CTreeNode* pStart, Visit visit) {
    if (pStart == nullptr)
        return;
    struct Pending {
        CTreeNode* pNode;
        enum Stage : std::uint8_t { Entered, SmallerWalked, GreaterWalked } stage = Entered;
    };
    std::vector<Pending> stack{{pStart}};
    while (!stack.empty()) {
        Pending& top = stack.back();
        CTreeNode* pNode = top.pNode;
        if (top.stage == Pending::Entered) {
            top.stage = Pending::SmallerWalked;
            if (pNode->m_pSmaller != nullptr) {
                stack.push_back({pNode->m_pSmaller});
                continue;
            }
        }
        if (top.stage == Pending::SmallerWalked) {
            top.stage = Pending::GreaterWalked;
            if (pNode->m_pGreater != nullptr) {
                stack.push_back({pNode->m_pGreater});
                continue;
            }
        }
        const std::size_t nLevel = stack.size() - 1;
        visit(pNode, nLevel > 0 ? stack[nLevel - 1].pNode : nullptr, nLevel);
        stack.pop_back();
    }
}

} // namespace path

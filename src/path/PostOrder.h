#pragma once

#include "tree/TreeNode.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace path {

// The walk a function calling itself for each child makes, with the pending nodes on the heap
// so that a subtree of any depth is walked: each node below pStart is visited once both of its
// subtrees are done, the smaller first, as visit(pNode, pParent, nLevel, smaller, greater).
// pParent is the node's parent within the walk (null for pStart), nLevel its depth below
// pStart, and smaller and greater what visit gave for the roots of its subtrees (Value{} for
// none); returns what it gave for pStart (Value{} for no node). Links are read when such a
// function would read them (the greater one once the smaller subtree is done), and a visited
// node is not touched again, so a visit may destroy it: what it gives goes up the walk's own
// stack. A node's payload is fetched when the node is entered, ahead of its visit.
template <class Value, class Visit> Value WalkPostOrderWith(CTreeNode* pStart, Visit visit) {
    if (pStart == nullptr)
        return Value{};
    struct Pending {
        CTreeNode* pNode;
        Value smaller{}, greater{};
        enum Stage : std::uint8_t { Entered, SmallerWalked, GreaterWalked } stage = Entered;
    };
    std::vector<Pending> stack{{pStart}};
    while (true) {
        Pending& top = stack.back();
        CTreeNode* pNode = top.pNode;
        if (top.stage == Pending::Entered) {
            top.stage = Pending::SmallerWalked;
            __builtin_prefetch(pNode->m_pInfo, 1);
            if (pNode->m_pGreater != nullptr)
                CTreeNode::Prefetch(pNode->m_pGreater);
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
        const Value value = visit(pNode, nLevel > 0 ? stack[nLevel - 1].pNode : nullptr, nLevel,
                                  top.smaller, top.greater);
        stack.pop_back();
        if (stack.empty())
            return value;
        Pending& parent = stack.back();
        (parent.stage == Pending::SmallerWalked ? parent.smaller : parent.greater) = value;
    }
}

// The same walk, calling visit(pNode, pParent, nLevel) for each node.
template <class Visit> void WalkPostOrder(CTreeNode* pStart, Visit visit) {
    struct Nothing {};
    WalkPostOrderWith<Nothing>(
        pStart, [&](CTreeNode* pNode, CTreeNode* pParent, std::size_t nLevel, Nothing, Nothing) {
            visit(pNode, pParent, nLevel);
            return Nothing{};
        });
}

} // namespace path

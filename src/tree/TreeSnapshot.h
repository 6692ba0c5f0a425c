#pragma once

#include "tree/WalkOrder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CSearchTree;
class CTreeNode;

// A whole tree as it stands: every node's key, count and mark in pre-order (a node, then its
// smaller subtree, then its greater one), and the depth high-water. Taken from a tree of
// display nodes and put back into one, it gives the same shape node for node.
struct TreeSnapshot {
    struct Node {
        std::uint32_t nKey;
        std::uint32_t nCount;
        std::uint32_t nMark;
        friend bool operator==(const Node&, const Node&) = default;
    };
    std::vector<Node> arrNodes;
    std::uint32_t nMaxDepth = 0;

    friend bool operator==(const TreeSnapshot&, const TreeSnapshot&) = default;
    // The memory the snapshot holds.
    std::size_t Bytes() const { return sizeof *this + arrNodes.capacity() * sizeof(Node); }
};

// Calls visit(pNode) for each node below pStart in pre-order; the pending nodes live on the
// heap, so a tree of any depth is walked.
template <class Visit> void WalkPreOrder(const CTreeNode* pStart, Visit visit);

// With an order a walk of the tree entered its nodes in lately, the nodes and payloads are
// asked for from there ahead of their reading.
TreeSnapshot TakeSnapshot(const CSearchTree& tree, const WalkOrder& order = {});

// Replaces the tree's nodes by the snapshot's, made by the tree's own factory, and sets its
// depth high-water; the time it takes grows with the number of nodes alone.
void RestoreSnapshot(CSearchTree& tree, const TreeSnapshot& snapshot);

#include "tree/TreeNode.h"

template <class Visit> void WalkPreOrder(const CTreeNode* pStart, Visit visit) {
    std::vector<const CTreeNode*> pending;
    if (pStart != nullptr)
        pending.push_back(pStart);
    while (!pending.empty()) {
        const CTreeNode* pNode = pending.back();
        pending.pop_back();
        // The greater child is visited after the smaller subtree: asked for now, it is
        // there by then.
        if (pNode->m_pGreater != nullptr) {
            CTreeNode::Prefetch(pNode->m_pGreater);
            pending.push_back(pNode->m_pGreater);
        }
        visit(pNode);
        if (pNode->m_pSmaller != nullptr)
            pending.push_back(pNode->m_pSmaller);
    }
}

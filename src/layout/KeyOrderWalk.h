#pragma once

// The walk of WalkInKeyOrder, a template, so that its calls inline; included by KeyOrder.h.

#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

#include <vector>

namespace layout {

template <typename Place> void WalkInKeyOrder(CTreeNode* pRoot, Place place) {
    struct Pending {
        CTreeNode* pNode;
        std::uint32_t nDepth;
        std::uint32_t nColumn = 0;  // once its smaller subtree is laid out
        std::uint32_t nSmaller = 0; // the smaller child's column
        unsigned char stage = 0;    // 0 entered, 1 smaller laid out, 2 greater laid out
    };
    std::vector<Pending> pending;
    if (pRoot != nullptr)
        pending.push_back({pRoot, 0});
    std::uint32_t nRank = 0; // the columns given so far
    std::uint32_t nLast = 0; // the column of the subtree's root finished last
    while (!pending.empty()) {
        Pending& top = pending.back();
        if (top.stage == 0) {
            top.stage = 1;
            if (top.pNode->m_pSmaller != nullptr) {
                pending.push_back({top.pNode->m_pSmaller, top.nDepth + 1});
                continue;
            }
        }
        if (top.stage == 1) {
            top.nSmaller = top.pNode->m_pSmaller != nullptr ? nLast : 0;
            top.nColumn = ++nRank;
            top.stage = 2;
            if (top.pNode->m_pGreater != nullptr) {
                pending.push_back({top.pNode->m_pGreater, top.nDepth + 1});
                continue;
            }
        }
        const OrderedPlace done{top.pNode, top.nColumn, top.nDepth, top.nSmaller,
                                top.pNode->m_pGreater != nullptr ? nLast : 0};
        pending.pop_back();
        place(done);
        nLast = done.nColumn;
    }
}

// The columns of pNode's children, pNode standing in nColumn, from the counts the tree keeps
// (0 for no child): the smaller child left of the part of its subtree greater than it, the
// greater child right of the part smaller than it.
inline std::uint32_t SmallerColumn(const CTreeNode* pNode, std::uint32_t nColumn) {
    return pNode->m_pSmaller != nullptr ? nColumn - 1 - CSearchTree::Facing(pNode->m_pSmaller) : 0;
}
inline std::uint32_t GreaterColumn(const CTreeNode* pNode, std::uint32_t nColumn) {
    return pNode->m_pGreater != nullptr ? nColumn + 1 + CSearchTree::Facing(pNode->m_pGreater) : 0;
}
// The place of pNode standing in nColumn at nDepth, with its children's columns.
inline OrderedPlace PlacedAt(CTreeNode* pNode, std::uint32_t nColumn, std::uint32_t nDepth) {
    return {pNode, nColumn, nDepth, SmallerColumn(pNode, nColumn), GreaterColumn(pNode, nColumn)};
}

template <typename Place>
void WalkInKeyOrder(const CSearchTree& tree, const Window& window, Place place) {
    if (tree.m_pRoot == nullptr || !tree.KeepsCounts())
        return;
    // A node's subtree holds the ranks nLow to nHigh; its own is nColumn.
    struct Pending {
        CTreeNode* pNode;
        std::uint32_t nDepth, nLow, nHigh, nColumn;
        unsigned char stage = 0; // 0 entered, 1 smaller walked, 2 greater walked
    };
    const auto reaches = [&window](std::uint32_t nDepth, std::uint32_t nLow, std::uint32_t nHigh) {
        return nDepth <= window.nDeepest && nLow <= window.nLastColumn &&
               nHigh >= window.nFirstColumn;
    };
    std::vector<Pending> pending;
    Pending start{tree.m_pRoot, 0, 1, tree.m_nNodes, CSearchTree::Facing(tree.m_pRoot) + 1};
    // A window in a corner of the picture, at the end of a long edge (a chain), is walked
    // from the node up that edge whose subtree holds all the window shows: the nodes above it
    // lie above the window's rows, and the subtrees off the edge beside the window's columns.
    for (const bool bGreatest : {true, false}) {
        const std::vector<CTreeNode*>& edge = tree.KnownEdge(bGreatest);
        const CSearchTree::EndNode end = tree.KnownEnd(bGreatest);
        std::uint32_t nDepth = end.nDepth, nColumn = bGreatest ? tree.m_nNodes : 1;
        for (std::size_t i = edge.size(); i-- > 0 && nDepth > 0 && start.nDepth == 0; --nDepth) {
            // Up the greater edge a node's subtree reaches from its smaller side to the last
            // column, up the smaller edge from the first to its greater side.
            const std::uint32_t nBeside = CSearchTree::Facing(edge[i]);
            const std::uint32_t nLow = bGreatest ? nColumn - nBeside : 1;
            const std::uint32_t nHigh = bGreatest ? tree.m_nNodes : nColumn + nBeside;
            if (nDepth <= window.nShallowest &&
                (bGreatest ? nLow <= window.nFirstColumn : nHigh >= window.nLastColumn))
                start = Pending{edge[i], nDepth, nLow, nHigh, nColumn};
            nColumn = bGreatest ? nLow - 1 : nHigh + 1;
        }
    }
    if (reaches(start.nDepth, start.nLow, start.nHigh))
        pending.push_back(start);
    while (!pending.empty()) {
        Pending& top = pending.back();
        CTreeNode* pSmaller = top.pNode->m_pSmaller;
        CTreeNode* pGreater = top.pNode->m_pGreater;
        const auto smaller = [&top, pSmaller] {
            return Pending{pSmaller, top.nDepth + 1, top.nLow, top.nColumn - 1,
                           SmallerColumn(top.pNode, top.nColumn)};
        };
        const auto greater = [&top, pGreater] {
            return Pending{pGreater, top.nDepth + 1, top.nColumn + 1, top.nHigh,
                           GreaterColumn(top.pNode, top.nColumn)};
        };
        if (top.stage == 0) {
            top.stage = 1;
            const bool bSmaller =
                pSmaller != nullptr && reaches(top.nDepth + 1, top.nLow, top.nColumn - 1);
            const bool bGreater =
                pGreater != nullptr && reaches(top.nDepth + 1, top.nColumn + 1, top.nHigh);
            // Above the rows, a node with one subtree to walk is left for it.
            if (top.nDepth < window.nShallowest && !(bSmaller && bGreater)) {
                if (bSmaller || bGreater)
                    top = bSmaller ? smaller() : greater();
                else
                    pending.pop_back();
                continue;
            }
            if (bSmaller) {
                pending.push_back(smaller());
                continue;
            }
        }
        if (top.stage == 1) {
            top.stage = 2;
            if (pGreater != nullptr && reaches(top.nDepth + 1, top.nColumn + 1, top.nHigh)) {
                pending.push_back(greater());
                continue;
            }
        }
        if (top.nDepth < window.nShallowest) {
            pending.pop_back();
            continue;
        }
        const OrderedPlace done = PlacedAt(top.pNode, top.nColumn, top.nDepth);
        pending.pop_back();
        place(done);
    }
}

} // namespace layout

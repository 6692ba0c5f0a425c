#pragma once

// The walk of WalkInKeyOrder, a template, so that its calls inline; included by KeyOrder.h.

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

} // namespace layout

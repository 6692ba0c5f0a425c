#pragma once

// A chain of keys linked straight into an empty tree, as that many sorted Adds would leave it:
// inserting them one by one would take time quadratic in their number.

#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

#include <algorithm>
#include <cstdint>

namespace treecheck {

// Keys 0 .. n - 1, each the greater child of the one before (rising) or the smaller (falling).
inline void LinkChain(CSearchTree& tree, std::uint32_t n, bool bRising = true) {
    CTreeNode* pLast = nullptr;
    for (std::uint32_t i = 0; i < n; ++i) {
        CTreeNode* pNode = tree.CreateNode(bRising ? i : n - 1 - i);
        (pLast == nullptr ? tree.m_pRoot : bRising ? pLast->m_pGreater : pLast->m_pSmaller) = pNode;
        ++tree.m_nKeys;
        pLast = pNode;
    }
    tree.m_nMaxDepth = std::max(tree.m_nMaxDepth, n - 1);
}

} // namespace treecheck

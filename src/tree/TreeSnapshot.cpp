#include "tree/TreeSnapshot.h"

#include "tree/NodeInfo.h"
#include "tree/SearchTree.h"

TreeSnapshot TakeSnapshot(const CSearchTree& tree, const WalkOrder& order) {
    TreeSnapshot snapshot;
    snapshot.nMaxDepth = tree.m_nMaxDepth;
    snapshot.arrNodes.reserve(tree.m_nNodes);
    std::size_t i = 0;
    WalkPreOrder(tree.m_pRoot, [&](const CTreeNode* pNode) {
        walkorder::FetchAhead(order, i++);
        snapshot.arrNodes.push_back({pNode->m_nKey, pNode->m_nCount,
                                     pNode->m_pInfo != nullptr ? pNode->m_pInfo->nMark : 0});
    });
    return snapshot;
}

// Pre-order puts each node right after its parent: below the last node made when it is
// smaller, else on the greater side of the deepest node on the way there that is smaller
// than it. The nodes on that way are kept, so each is linked in constant time on average.
void RestoreSnapshot(CSearchTree& tree, const TreeSnapshot& snapshot) {
    tree.DestroySubtree(tree.m_pRoot);
    tree.m_nNodes = 0;
    tree.m_nKeys = 0;
    tree.m_pParent = nullptr;
    std::vector<CTreeNode*> way;
    for (const TreeSnapshot::Node& node : snapshot.arrNodes) {
        CTreeNode* pNode = tree.CreateNode(node.nKey);
        pNode->m_nCount = node.nCount;
        tree.m_nKeys += node.nCount;
        if (pNode->m_pInfo != nullptr)
            pNode->m_pInfo->nMark = node.nMark;
        if (way.empty()) {
            tree.m_pRoot = pNode;
        } else if (node.nKey < way.back()->m_nKey) {
            way.back()->m_pSmaller = pNode;
        } else {
            CTreeNode* pParent = nullptr;
            while (!way.empty() && way.back()->m_nKey < node.nKey) {
                pParent = way.back();
                way.pop_back();
            }
            pParent->m_pGreater = pNode;
        }
        way.push_back(pNode);
    }
    tree.m_nMaxDepth = snapshot.nMaxDepth;
    tree.LinkedFromOutside();
}

#include "tree/SearchTree.h"

#include "tree/TreeNode.h"

CSearchTree::~CSearchTree() {
    DestroySubtree(m_pRoot);
}

CTreeNode* CSearchTree::CreateNode(std::uint32_t nKey) {
    // Counted once the node exists, so that a failed allocation leaves the count true.
    CTreeNode* pNode = new CTreeNode(nKey);
    ++m_nNodes;
    return pNode;
}

CTreeNode* CSearchTree::Locate(bool bCreate, CTreeNode* pStart, std::uint32_t nKey) {
    CTreeNode* pNode = pStart;
    while (pNode != nullptr) {
        if (pNode->m_nKey == nKey) {
            if (bCreate)
                ++pNode->m_nCount;
            return pNode;
        }
        ++m_nDepth;
        m_pParent = pNode;
        CTreeNode*& pLink = pNode->m_nKey < nKey ? pNode->m_pGreater : pNode->m_pSmaller;
        if (pLink == nullptr) {
            if (bCreate)
                pLink = CreateNode(nKey);
            return pLink;
        }
        pNode = pLink;
    }
    return nullptr;
}

CTreeNode* CSearchTree::Insert(std::uint32_t nKey) {
    m_nDepth = 0;
    if (m_pRoot == nullptr) {
        m_pRoot = CreateNode(nKey);
        return m_pRoot;
    }
    CTreeNode* pNode = Locate(true, m_pRoot, nKey);
    m_pParent = nullptr;
    if (m_nDepth > m_nMaxDepth)
        m_nMaxDepth = m_nDepth;
    return pNode;
}

void CSearchTree::DestroySubtree(CTreeNode* pNode) {
    if (pNode == nullptr)
        return;
    if (pNode->m_pGreater != nullptr)
        DestroySubtree(pNode->m_pGreater);
    if (pNode->m_pSmaller != nullptr)
        DestroySubtree(pNode->m_pSmaller);
    const bool bWasRoot = pNode == m_pRoot;
    delete pNode;
    if (bWasRoot)
        m_pRoot = nullptr;
}

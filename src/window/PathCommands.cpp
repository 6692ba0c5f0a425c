#include "path/LongestPath.h"
#include "path/MarkedRemoval.h"
#include "platform/Cp1251.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

void CMainDlg::OnSolve() {
    m_pBest = nullptr;
    m_nBestLen = 0;
    m_bTie = 0;
    ComputeHeights(m_tree.m_pRoot);
    if (m_pBest == nullptr) {
        // Fewer than two nodes: no path longer than 0.
        MessageBoxA(CP1251("Похоже, ничего не найдено или нет пути больше 0..."), nullptr, MB_OK);
        return;
    }
    if (m_bTie) {
        // Another apex is as long: only the chain that starts at this one.
        MarkChain(m_pBest);
    } else {
        // The apex and one chain into each of its subtrees.
        m_pBest->m_pInfo->nMark = MARK_PATH;
        MarkChain(m_pBest->m_pSmaller);
        MarkChain(m_pBest->m_pGreater);
    }
    Redraw(50, 20);
}

UINT CMainDlg::ComputeHeights(CTreeNode* pNode) {
    return path::ComputeHeights(pNode, m_pBest, m_nBestLen, m_bTie);
}

void CMainDlg::MarkChain(CTreeNode* pNode) {
    path::MarkChain(pNode);
}

void CMainDlg::OnDeleteSelected() {
    RemoveMarked(m_tree.m_pRoot);
    Redraw(50, 20);
}

void CMainDlg::RemoveMarked(CTreeNode* pNode) {
    path::RemoveMarked(m_tree, pNode);
}

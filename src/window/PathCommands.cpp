#include "path/LongestPath.h"
#include "path/MarkedRemoval.h"
#include "platform/Cp1251.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

void CMainDlg::OnSolve() {
    if (!MarkLongestPath())
        MessageBoxA(NoPathText(), nullptr, MB_OK);
}

const char* CMainDlg::NoPathText() {
    return CP1251("Похоже, ничего не найдено или нет пути больше 0...");
}

BOOL CMainDlg::MarkLongestPath() {
    m_pBest = nullptr;
    m_nBestLen = 0;
    m_bTie = 0;
    ComputeHeights(m_tree.m_pRoot);
    if (m_pBest == nullptr) // fewer than two nodes: no path longer than 0
        return FALSE;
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
    return TRUE;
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

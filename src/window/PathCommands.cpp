/*
 * Finds and marks the tree's longest path, and removes the marked nodes. The work is done by the
 * path functions, while m_pBest, m_nBestLen and m_bTie carry the best path between them and the
 * dialog. Both commands change the tree inside Undoable and hand their steps to PlaySteps
 * afterwards.
 */
#include "path/LongestPath.h"
#include "path/MarkedRemoval.h"
#include "platform/Translate.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/FactsText.h"
#include "window/MainDlg.h"
#include "window/Messages.h"

void CMainDlg::OnSolve() {
    BeginCommand(TRUE);
    Undoable(AfxTranslate("Undo", "поиск пути"), [&] {
        // ComputeHeights starts from these members as the best so far, so a result left from an
        // earlier run would compete with the new one.
        m_pBest = nullptr;
        m_nBestLen = 0;
        m_bTie = 0;
        ComputeHeights(m_tree.m_pRoot);
        if (m_pBest == nullptr) { // fewer than two nodes: no path longer than 0
            MessageBoxA(NoPathText(), nullptr, MB_OK);
            return;
        }
        path::MarkPath({m_pBest, m_nBestLen, m_bTie},
                       [this](CTreeNode* pNode) { MarkChain(pNode); });
        Redraw(50, 20);
    });
    // The return above leaves only the lambda, so the empty result is tested again here.
    if (m_pBest == nullptr) { // its message said it all
        PlaySteps({});
        return;
    }
    // A screen reader hears the path in words: its length, its ends and its apex.
    steps::CommandSteps path = steps::SolveSteps({m_pBest, m_nBestLen, m_bTie});
    m_strPathSaid = LongestPathText(path.nLength, path.nEnd1, path.nEnd2, path.nApex);
    if (m_bShowSteps)
        PlaySteps(std::move(path));
}

UINT CMainDlg::ComputeHeights(CTreeNode* pNode) {
    const path::HeightPass pass = path::ComputeHeights(pNode, {m_pBest, m_nBestLen, m_bTie});
    m_pBest = pass.best.pBest;
    m_nBestLen = pass.best.nBestLen;
    m_bTie = pass.best.bTie;
    return pass.nHeight;
}

void CMainDlg::MarkChain(CTreeNode* pNode) {
    path::MarkChain(pNode);
}

void CMainDlg::OnDeleteSelected() {
    BeginCommand(TRUE);
    std::vector<std::uint32_t> removed;
    // Points at a local, so it must be null again before this method returns. When steps are not
    // shown it stays null and the list stays empty.
    m_pRemovedKeys = m_bShowSteps ? &removed : nullptr;
    Undoable(AfxTranslate("Undo", "удаление пути"), [&] {
        RemoveMarked(m_tree.m_pRoot);
        Redraw(50, 20);
    });
    m_pRemovedKeys = nullptr;
    PlaySteps(steps::RemovalSteps(std::move(removed)));
}

void CMainDlg::RemoveMarked(CTreeNode* pNode) {
    path::RemoveMarked(m_tree, pNode, m_pRemovedKeys);
}

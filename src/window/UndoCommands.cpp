#include "platform/Translate.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

// Undo and redo put back the window as it was before or after a command: the tree, its
// counts and marks, the depth high-water, and the node the picture lit then.

WindowState CMainDlg::CaptureWindow() const {
    return WindowState{TakeSnapshot(m_tree, m_walkOrder), m_bLit, m_nLitKey};
}

void CMainDlg::KeepStep(CStepText what, WindowState before) {
    WindowState after = CaptureWindow();
    if (after.tree != before.tree) {
        m_strAnnounced.clear();
        m_history.Add(std::move(what), before, after);
        UpdateFacts();
    }
    // The tree before the command is where its steps start, with steps on.
    if (m_bShowSteps)
        m_stepsBefore = std::move(before.tree);
}

void CMainDlg::RedrawLit(bool bLit, std::uint32_t nLitKey) {
    m_onlyLit = OnlyLit{false, 0};
    if (bLit) {
        if (CTreeNode* pNode = m_tree.Locate(false, m_tree.m_pRoot, nLitKey)) {
            pNode->m_pInfo->nMark = MARK_HIGHLIGHT;
            m_onlyLit = OnlyLit{true, nLitKey};
        }
        m_tree.m_pParent = nullptr;
    }
    Redraw(50, 20);
}

void CMainDlg::ShowWindowState(const WindowState& state) {
    RestoreSnapshot(m_tree, state.tree);
    m_pBest = nullptr; // the nodes the last Solve saw are gone
    RedrawLit(state.bLit, state.nLitKey);
    UpdateFacts();
}

// The history keeps what each step changed; the state to show is made from the present one.
void CMainDlg::OnUndo() {
    ShowHistoryStep(FALSE);
}

void CMainDlg::OnRedo() {
    ShowHistoryStep(TRUE);
}

void CMainDlg::ShowHistoryStep(BOOL bRedo) {
    BeginCommand();
    if (!(bRedo ? m_history.CanRedo() : m_history.CanUndo()))
        return;
    WindowState state = CaptureWindow();
    const CUndoHistory::Step* pStep = bRedo ? m_history.Redo(state) : m_history.Undo(state);
    if (pStep == nullptr)
        return;
    m_strAnnounced = AfxFormatText(bRedo ? AfxTranslate("Undo", "Повторено: %1")
                                         : AfxTranslate("Undo", "Отменено: %1"),
                                   {pStep->what.Text()});
    ShowWindowState(state);
}

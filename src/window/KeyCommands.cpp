#include "platform/Translate.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

#include <string>

// The commands on the typed key. Text that is not a number reads as key 0, an ordinary key.

void CMainDlg::OnAdd() {
    const UINT nKey = GetDlgItemInt(IDC_KEY, nullptr, FALSE);
    Undoable(AfxFormatText(AfxTranslate("Undo", "добавление %1"), {std::to_string(nKey)}), [&] {
        m_tree.Insert(nKey)->m_pInfo->nMark = MARK_HIGHLIGHT;
        Redraw(50, 20);
    });
    BringLitIntoView();
}

void CMainDlg::OnFind() {
    const UINT nKey = GetDlgItemInt(IDC_KEY, nullptr, FALSE);
    CTreeNode* pNode = m_tree.Locate(false, m_tree.m_pRoot, nKey);
    if (pNode == nullptr)
        return;
    pNode->m_pInfo->nMark = MARK_HIGHLIGHT;
    Redraw(50, 20);
    BringLitIntoView();
}

// Only a key that left the tree changes the picture; a lowered count shows nowhere.
void CMainDlg::OnDelete() {
    const UINT nKey = GetDlgItemInt(IDC_KEY, nullptr, FALSE);
    Undoable(AfxFormatText(AfxTranslate("Undo", "удаление %1"), {std::to_string(nKey)}), [&] {
        m_tree.m_pParent = nullptr;
        if (m_tree.Remove(m_tree.Locate(false, m_tree.m_pRoot, nKey)) == 2)
            Redraw(50, 20);
    });
}

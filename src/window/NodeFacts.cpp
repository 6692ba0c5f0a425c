#include "facts/TreeWalks.h"
#include "platform/Clipboard.h"
#include "platform/Translate.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

#include <string>
#include <vector>

// A node's own facts: the tip over its circle, and the picture's menu opened on it.

std::string CMainDlg::GetToolTipAt(POINT pt) const {
    const std::optional<std::uint32_t> nKey = NodeAt(pt);
    if (!nKey)
        return {};
    // The tree drawn: its node of the key, its depth and its parent, from the root down.
    const CTreeNode* pParent = nullptr;
    const CTreeNode* pNode = m_tree.m_pRoot;
    std::uint32_t nDepth = 0;
    while (pNode != nullptr && pNode->m_nKey != *nKey) {
        pParent = pNode;
        pNode = *nKey < pNode->m_nKey ? pNode->m_pSmaller : pNode->m_pGreater;
        ++nDepth;
    }
    if (pNode == nullptr) // a step's frame, whose tree is not the dialog's
        return {};
    // By levels, the last node visited is one of the deepest.
    const std::vector<facts::Visit> subtree = facts::WalkNodes(pNode, facts::Walk::Levels);
    const std::uint32_t nHeight = subtree.back().nDepth + 1;
    const std::size_t nSize = subtree.size();
    std::string strTip = AfxFormatText(
        AfxTranslate("Tips", "Ключ %1: количество %2, глубина %3; поддерево: высота %4, "
                             "узлов %5"),
        {std::to_string(*nKey), std::to_string(pNode->m_nCount), std::to_string(nDepth),
         std::to_string(nHeight), std::to_string(nSize)});
    strTip += pParent != nullptr ? AfxFormatText(AfxTranslate("Tips", "; родитель %1"),
                                                 {std::to_string(pParent->m_nKey)})
                                 : std::string(AfxTranslate("Tips", "; это корень"));
    return strTip;
}

void CMainDlg::AppendNodeCommands(CMenu& menu, std::uint32_t nKey) {
    // The picture's menu alone has these, as only it is opened on a node.
    const struct {
        UINT nID;
        const char* pszText;
    } commands[] = {{ID_NODE_FIND, AFX_TRANSLATE_NOOP("Menu", "Найти этот узел")},
                    {ID_NODE_DELETE, AFX_TRANSLATE_NOOP("Menu", "Удалить этот ключ")},
                    {ID_NODE_COPY, AFX_TRANSLATE_NOOP("Menu", "Копировать ключ")}};
    m_nMenuNode = nKey;
    menu.AppendMenuA(
        MF_STRING | MF_GRAYED, 0,
        AfxFormatText(AfxTranslate("Menu", "Узел %1"), {std::to_string(nKey)}).c_str());
    for (const auto& command : commands)
        menu.AppendMenuA(MF_STRING, command.nID, AfxTranslate("Menu", command.pszText));
    menu.AppendMenuA(MF_SEPARATOR);
}

void CMainDlg::OnNodeFind() {
    SetDlgItemTextA(IDC_KEY, std::to_string(m_nMenuNode).c_str());
    OnFind();
}

void CMainDlg::OnNodeDelete() {
    SetDlgItemTextA(IDC_KEY, std::to_string(m_nMenuNode).c_str());
    OnDelete();
}

void CMainDlg::OnNodeCopy() {
    CopyTextToClipboard(std::to_string(m_nMenuNode).c_str());
}

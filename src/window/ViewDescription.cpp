#include "picture/ZoomSteps.h"
#include "platform/Translate.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

#include <string>
#include <vector>

namespace {

// A listener hears at most this many keys; the rest are counted.
constexpr std::uint32_t kMaxKeysSaid = 1000;

} // namespace

// The keys in ascending order, "10, 25 (количество 2), 30 путь": a count when above one, and
// "путь" for a node drawn on the marked path. After an undo or a redo, what it did comes first.
std::string CMainDlg::GetAccessibleDescription() const {
    std::string strAnnounced = m_strAnnounced.empty() ? "" : m_strAnnounced + ". ";
    if (!m_strPathSaid.empty())
        strAnnounced = m_strPathSaid + ". " + strAnnounced;
    if (!m_strNarration.empty())
        strAnnounced = m_strNarration + ". " + strAnnounced;
    if (m_dZoom != 1.0)
        strAnnounced += AfxFormatText(
            AfxTranslate("Reader", "Масштаб %1 %. "),
            {zoom::Percent(m_dZoom, std::string(AfxGetLanguage()) == "ru" ? ',' : '.')});
    if (m_tree.m_pRoot == nullptr)
        return strAnnounced + AfxTranslate("Reader", "Дерево пусто");
    std::string text;
    std::uint32_t nSaid = 0;
    std::vector<const CTreeNode*> pending; // the nodes whose smaller side is being said
    for (const CTreeNode* p = m_tree.m_pRoot; p != nullptr || !pending.empty();) {
        for (; p != nullptr; p = p->m_pSmaller)
            pending.push_back(p);
        p = pending.back();
        pending.pop_back();
        if (nSaid++ < kMaxKeysSaid) {
            if (!text.empty())
                text += ", ";
            text += std::to_string(p->m_nKey);
            if (p->m_nCount > 1)
                text += AfxFormatText(AfxTranslate("Reader", " (количество %1)"),
                                      {std::to_string(p->m_nCount)});
            if (p->m_pInfo->nMark == MARK_PATH)
                text += AfxTranslate("Reader", " путь");
        }
        p = p->m_pGreater;
    }
    if (nSaid > kMaxKeysSaid)
        text += AfxFormatText(AfxTranslate("Reader", " и ещё %1"),
                              {std::to_string(nSaid - kMaxKeysSaid)});
    return strAnnounced + text;
}

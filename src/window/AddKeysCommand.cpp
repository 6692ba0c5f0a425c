#include "files/KeyReading.h"
#include "platform/Translate.h"
#include "text/Cp1251.h"
#include "text/Quoted.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"
#include "window/MainDlg.h"

#include <string>
#include <vector>

// Several keys at once, pasted or typed, parted by white space or commas as a keys file is:
// added in order as one step to undo, each as Add adds it. A token that is not a key is
// named with its place before anything is added.

namespace {

// What the dialog says of keys that cannot be read (code page 1251).
std::string KeysRefusal(const KeysError& error) {
    if (error.kind == KeysError::BadToken)
        return AfxFormatText(AfxTranslate("Keys", "Слово %1 (строка %2) «%3» — не ключ: ключ — "
                                                  "число от 0 до 4294967295. Ничего не "
                                                  "добавлено."),
                             {std::to_string(error.nKey), std::to_string(error.nLine),
                              cp1251::FromUtf8(Escaped(error.strToken) + (error.bCut ? "…" : ""))});
    return AfxFormatText(AfxTranslate("Keys", "Ключей больше %1: столько не добавить."),
                         {std::to_string(kMaxKeysRead)});
}

} // namespace

void CMainDlg::OnAddKeys() {
    EndSteps();
    std::vector<std::uint32_t> keys;
    CTextDialog dialog(AfxTranslate("Keys", "Добавить ключи"),
                       AfxTranslate("Keys", "&Ключи, через пробел, запятую или с новой строки:"),
                       this);
    dialog.m_check = [&](const std::string& strText) -> std::string {
        keys.clear();
        KeysError error;
        if (!ParseKeys(strText, keys, &error))
            return KeysRefusal(error);
        if (keys.empty())
            return AfxTranslate("Keys", "Здесь нет ни одного ключа.");
        if (m_tree.m_nKeys + keys.size() > kMaxKeysRead) {
            KeysError tooMany;
            tooMany.kind = KeysError::TooMany;
            return KeysRefusal(tooMany);
        }
        return {};
    };
    if (dialog.DoModal() == IDOK)
        AddKeys(keys);
}

void CMainDlg::AddKeys(const std::vector<std::uint32_t>& keys) {
    if (keys.empty())
        return;
    BeginCommand(TRUE);
    // With steps on, each insert plays in turn, from the tree that has taken the keys before
    // it; a paste too long to watch plays none.
    constexpr std::size_t kMostKeysPlayed = 1000;
    const bool bPlays = m_bShowSteps && keys.size() <= kMostKeysPlayed;
    steps::CommandSteps played;
    played.command = steps::Command::Add;
    played.nKey = keys.front();
    Undoable(
        AfxFormatText(AfxTranslate("Undo", "добавление %1 ключей"), {std::to_string(keys.size())}),
        [&] {
            // Each as Add puts it in; the last one is lit, as Add lights its own.
            for (std::size_t i = 0; i < keys.size(); ++i) {
                if (bPlays)
                    steps::AddKeySteps(played, m_tree.m_pRoot, keys[i]);
                CTreeNode* pNode = m_tree.Insert(keys[i]);
                if (i + 1 == keys.size())
                    pNode->m_pInfo->nMark = MARK_HIGHLIGHT;
            }
            Redraw(50, 20);
        });
    BringLitIntoView();
    UpdateFacts();
    PlaySteps(std::move(played));
}

#include "files/KeyReading.h"
#include "files/LastTree.h"
#include "files/TreeFile.h"
#include "files/WriteErrorText.h"
#include "platform/Translate.h"
#include "tree/NodeInfo.h"
#include "tree/NodePool.h"
#include "window/MainDlg.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <vector>

// The tree in a file: saved and opened at the user's request, and kept as the last tree when
// the window closes.

namespace {

// The dialogs' filter: tree files, then any file.
const char* TreeFilter() {
    return AfxTranslate("Files", "Деревья (*.keys)|*.keys|Все файлы (*)|*||");
}

// The name of the file at the path, without its folders, for a message (1251).
std::string FileName1251(const std::string& path) {
    return cp1251::FromUtf8(path.substr(path.find_last_of('/') + 1));
}

// The folder of the last tree file opened or saved, where the dialogs open.
std::string& TreeFolder() {
    static std::string s_strFolder;
    return s_strFolder;
}

void RememberFolder(const std::string& path) {
    TreeFolder() = path.substr(0, path.find_last_of('/') + 1);
}

} // namespace

void CMainDlg::OnSaveTree() {
    CFileDialog dlg(FALSE, kTreeFileExtension, AfxTranslate("Files", "дерево.keys"),
                    OFN_OVERWRITEPROMPT, TreeFilter(), this);
    dlg.m_ofn.lpstrInitialDir = TreeFolder().empty() ? nullptr : TreeFolder().c_str();
    dlg.m_ofn.lpstrTitle = AfxTranslate("Files", "Сохранить дерево");
    if (dlg.DoModal() != IDOK)
        return;
    const std::string strPath = dlg.GetPathName();
    RememberFolder(strPath);
    WriteError error;
    if (!SaveTreeFile(strPath.c_str(), m_tree, &error)) {
        MessageBoxA(
            AfxFormatText(AfxTranslate("Files", "Не удалось сохранить дерево в файл «%1»: %2"),
                          {dlg.GetFileName(), WindowText(error)})
                .c_str(),
            nullptr, MB_OK | MB_ICONWARNING);
        return;
    }
    m_recentTrees.Add(strPath);
    NameInTitle(FileName1251(strPath));
}

void CMainDlg::NameInTitle(const std::string& strName) {
    SetWindowTextA((strName + CP1251(" — ") + m_strTitle).c_str());
}

void CMainDlg::OnOpenTree() {
    CFileDialog dlg(TRUE, kTreeFileExtension, nullptr, 0, TreeFilter(), this);
    dlg.m_ofn.lpstrInitialDir = TreeFolder().empty() ? nullptr : TreeFolder().c_str();
    dlg.m_ofn.lpstrTitle = AfxTranslate("Files", "Открыть дерево");
    if (dlg.DoModal() != IDOK)
        return;
    RememberFolder(dlg.GetPathName());
    OpenTree(dlg.GetPathName());
}

bool CMainDlg::OffersLastTree() const {
    if (!HasLastTree())
        return false;
    CWinApp* pApp = AfxGetApp();
    return pApp == nullptr || pApp->GetProfileStringA("LastTree", "Stale", "") != LastTreeStamp();
}

void CMainDlg::OnOpenLastTree() {
    OpenTree(LastTreePath(), TRUE);
}

// The first file dropped that is a tree opens.
void CMainDlg::OnDropFiles(HDROP hDrop) {
    const UINT nFiles = DragQueryFileA(hDrop, 0xFFFFFFFFu, nullptr, 0);
    if (nFiles > 0) {
        std::string path(DragQueryFileA(hDrop, 0, nullptr, 0), '\0');
        DragQueryFileA(hDrop, 0, path.data(), static_cast<UINT>(path.size() + 1));
        OpenTree(path);
    }
    DragFinish(hDrop);
}

BOOL CMainDlg::OpenTree(const std::string& strPath, BOOL bLastTree) {
    BeginCommand(); // the steps of the command before are over, and of another tree

    const std::string strName =
        bLastTree ? std::string(AfxTranslate("Files", "Последнее дерево")) : FileName1251(strPath);
    const auto say = [&](const KeysError& error) {
        if (error.kind != KeysError::Cancelled)
            MessageBoxA(WindowText(error, strName).c_str(), nullptr, MB_OK | MB_ICONWARNING);
        return FALSE;
    };
    // A long file shows how far it has come, reading and then building the tree, and may be
    // cancelled, with the tree as it was. Reading takes the first half of the bar.
    constexpr UINT kHalf = 1u << 20;
    std::optional<CProgressWnd> progress;
    progress.emplace(this,
                     AfxFormatText(AfxTranslate("Files", "Открывается «%1»…"), {strName}).c_str(),
                     2 * kHalf);
    const auto part = [](std::uint64_t nDone, std::uint64_t nAll) {
        return nAll == 0 ? 0u : static_cast<UINT>(std::min(nDone, nAll) * kHalf / nAll);
    };
    std::uint64_t nSize = 0;
    std::vector<std::uint32_t> keys;
    KeysError error;
    if (!ReadTreeFileKeys(
            strPath, keys, &error, [&](std::uint64_t n) { nSize = n; },
            [&](std::uint64_t nBytes) { return progress->StepTo(part(nBytes, nSize)) != FALSE; })) {
        progress.reset();
        return say(error);
    }
    // A tree built only in part, cancelled or out of memory, gives its memory back.
    struct CTrimAfter {
        bool bTrims = true;
        ~CTrimAfter() {
            if (bTrims)
                nodepool::Trim();
        }
    } trim;
    try {
        CDisplayTree opened;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if ((i & 4095) == 0 && !progress->StepTo(kHalf + part(i, keys.size())))
                return FALSE;
            opened.Insert(keys[i]);
        }
        trim.bTrims = false;
        progress.reset();
        std::vector<std::uint32_t>().swap(keys);
        Undoable(AfxFormatText(AfxTranslate("Undo", "открытие «%1»"), {strName}), [&] {
            m_tree.Swap(opened);
            m_pBest = nullptr;
            Redraw(50, 20);
        });
        BringRootIntoView(); // the opened tree is seen from its root
    } catch (const std::bad_alloc&) {
        // The tree on screen is the one before the file, whole.
        progress.reset();
        return say(KeysError{KeysError::NoMemory, {}, 0, 0, ENOMEM});
    }
    if (!bLastTree)
        m_recentTrees.Add(strPath);
    NameInTitle(strName);
    return TRUE;
}

void CMainDlg::OnDestroy() {
    EndSteps(FALSE); // the tree is the command's end already; nothing more is drawn
    KeepTree();
}

void CMainDlg::OnEndSession(BOOL bEnding) {
    if (bEnding)
        KeepTree();
}

BOOL CMainDlg::KeepTree(WriteError* pError) {
    if (!m_bKeepsLastTree)
        return TRUE;
    m_bKeepsLastTree = FALSE; // once: kept, or said why not
    WriteError error;
    if (KeepLastTree(m_tree, &error))
        return TRUE;
    // An older tree left in its place is not this window's: it is not offered again.
    if (const std::string strStamp = LastTreeStamp(); !strStamp.empty())
        if (CWinApp* pApp = AfxGetApp())
            pApp->WriteProfileStringA("LastTree", "Stale", strStamp.c_str());
    std::fprintf(stderr, "treeview: %s\n",
                 AfxFormatText(AfxTerminalText("Terminal", "the last tree was not kept: %1"),
                               {TerminalText(error, LastTreePath())})
                     .c_str());
    if (pError != nullptr)
        *pError = error;
    return FALSE;
}

// Exit, Esc and the close box keep the tree before the window goes; when it cannot be kept,
// the user may save it to a file of their own choosing first.
void CMainDlg::OnCancel() {
    EndSteps();
    WriteError error;
    if (!KeepTree(&error) &&
        MessageBoxA(AfxFormatText(AfxTranslate("Files", "Дерево не удалось сохранить как "
                                                        "последнее: %1.\n\nСохранить его в файл, "
                                                        "прежде чем закрыть окно?"),
                                  {WindowText(error)})
                        .c_str(),
                    nullptr, MB_YESNO | MB_ICONWARNING) == IDYES)
        OnSaveTree();
    CDialog::OnCancel();
}

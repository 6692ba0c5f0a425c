#include "files/WriteErrorText.h"
#include "picture/StatusCaption.h"
#include "platform/Translate.h"
#include "window/MainDlg.h"

#include <string>

// The picture out of the window, copied or saved. Both take the whole tree as the last redraw drew
// it, and change nothing in the dialog.

namespace {

// The save dialog's filter: "description (*.ext)|*.ext|" for each format, then '|'.
std::string SaveFilter() {
    std::string filter;
    for (const PictureFormat& format : PictureFormats())
        filter += std::string(AfxTranslate("Picture", format.pszDescription)) + " (*." +
                  format.pszExtension + ")|*." + format.pszExtension + "|";
    return filter + "|";
}

} // namespace

void CMainDlg::OnCopyPicture() {
    RecordWholePicture();
    WriteError error;
    if (!CopyPictureToClipboard(m_dcCanvas.m_hDC, PictureMargin(), &error))
        MessageBoxA(AfxFormatText(AfxTranslate("Picture", "Не удалось скопировать рисунок: %1"),
                                  {WindowText(error)})
                        .c_str(),
                    nullptr, MB_OK | MB_ICONWARNING);
}

// The save dialog opens where the last save went, with its format. A typed extension of a
// format decides the format; the filter chosen decides only for a name without one.
void CMainDlg::OnSavePicture() {
    static std::string s_strFolder; // in the file system's own encoding
    static std::size_t s_nFormat = 0;
    const auto formats = PictureFormats();
    const PictureFormat& last = formats[s_nFormat];
    const std::string strName =
        AfxFormatText(AfxTranslate("Picture", "дерево.%1"), {last.pszExtension});
    CFileDialog dlg(FALSE, last.pszExtension, strName.c_str(), OFN_OVERWRITEPROMPT,
                    SaveFilter().c_str(), this);
    dlg.m_ofn.lpstrInitialDir = s_strFolder.empty() ? nullptr : s_strFolder.c_str();
    dlg.m_ofn.lpstrTitle = AfxTranslate("Picture", "Сохранить рисунок");
    dlg.m_ofn.nFilterIndex = static_cast<DWORD>(s_nFormat + 1);
    if (dlg.DoModal() != IDOK)
        return;
    const std::string strPath = dlg.GetPathName();
    const std::size_t nChosen = static_cast<std::size_t>(dlg.GetFilterIndex() - 1);
    const PictureFormat* pFormat = PictureFormatOf(strPath.c_str());
    if (pFormat == nullptr)
        pFormat = &formats[nChosen < formats.size() ? nChosen : 0];
    s_nFormat = static_cast<std::size_t>(pFormat - formats.data());
    s_strFolder = strPath.substr(0, strPath.find_last_of('/') + 1);
    WriteError error;
    if (!SavePicture(strPath.c_str(), *pFormat, &error))
        MessageBoxA(
            AfxFormatText(AfxTranslate("Picture", "Не удалось сохранить рисунок в файл «%1»: %2"),
                          {dlg.GetFileName(), WindowText(error)})
                .c_str(),
            nullptr, MB_OK | MB_ICONWARNING);
}

BOOL CMainDlg::SavePicture(const char* pszPath, const PictureFormat& format, WriteError* pError,
                           int nScale) {
    RecordWholePicture();
    char szTitle[80];
    FormatStatusCaption(szTitle, m_tree.m_nNodes, m_tree.m_nMaxDepth);
    return SavePictureFile(m_dcCanvas.m_hDC, PictureMargin(), pszPath, format, szTitle, pError,
                           nScale);
}

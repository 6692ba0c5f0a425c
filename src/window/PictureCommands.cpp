#include "picture/StatusCaption.h"
#include "platform/Cp1251.h"
#include "window/MainDlg.h"

#include <string>

// The picture out of the window: a right click on the view offers to copy it or save it.
// Both take the whole tree as the last redraw drew it, and change nothing in the dialog.

namespace {

// The save dialog's filter: "description (*.ext)|*.ext|" for each format, then '|'.
std::string SaveFilter() {
    std::string filter;
    for (const PictureFormat& format : PictureFormats())
        filter += std::string(format.pszDescription) + " (*." + format.pszExtension + ")|*." +
                  format.pszExtension + "|";
    return filter + "|";
}

} // namespace

void CMainDlg::OnContextMenu(CWnd* pWnd, POINT pt) {
    if (pWnd == nullptr || pWnd->m_hWnd != m_wndGroup.m_hWnd)
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenuA(MF_STRING, ID_PICTURE_COPY, CP1251("Копировать рисунок"));
    menu.AppendMenuA(MF_STRING, ID_PICTURE_SAVE, CP1251("Сохранить рисунок…"));
    switch (
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, pt.x, pt.y, this)) {
    case ID_PICTURE_COPY:
        OnCopyPicture();
        break;
    case ID_PICTURE_SAVE:
        OnSavePicture();
        break;
    default:
        break;
    }
}

void CMainDlg::OnCopyPicture() {
    std::string strError;
    if (!CopyPictureToClipboard(m_dcCanvas.m_hDC, PictureMargin(), &strError))
        MessageBoxA((CP1251("Не удалось скопировать рисунок: ") + strError).c_str(), nullptr,
                    MB_OK);
}

void CMainDlg::OnSavePicture() {
    const auto formats = PictureFormats();
    const std::string strName = std::string(CP1251("дерево.")) + formats.front().pszExtension;
    CFileDialog dlg(FALSE, formats.front().pszExtension, strName.c_str(), OFN_OVERWRITEPROMPT,
                    SaveFilter().c_str(), this);
    if (dlg.DoModal() != IDOK)
        return;
    const std::size_t nChosen = static_cast<std::size_t>(dlg.GetFilterIndex() - 1);
    const PictureFormat& format = nChosen < formats.size() ? formats[nChosen] : formats.front();
    std::string strError;
    if (!SavePicture(dlg.GetPathName().c_str(), format, &strError))
        MessageBoxA((CP1251("Не удалось сохранить рисунок: ") + strError).c_str(), nullptr, MB_OK);
}

BOOL CMainDlg::SavePicture(const char* pszPath, const PictureFormat& format, std::string* pError) {
    char szTitle[80];
    FormatStatusCaption(szTitle, m_tree.m_nNodes, m_tree.m_nMaxDepth);
    return SavePictureFile(m_dcCanvas.m_hDC, PictureMargin(), pszPath, format, szTitle, pError);
}

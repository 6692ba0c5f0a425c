#include "platform/Cp1251.h"
#include "window/MainDlg.h"

// The picture out of the window: a right click on the view offers to copy it or save it.
// Both take the whole tree as the last redraw drew it, and change nothing in the dialog.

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
    if (!CopyPictureToClipboard(m_bmpCanvas.m_hObject, PictureMargin(), &strError))
        MessageBoxA((CP1251("Не удалось скопировать рисунок: ") + strError).c_str(), nullptr,
                    MB_OK);
}

void CMainDlg::OnSavePicture() {
    CFileDialog dlg(FALSE, "png", CP1251("дерево.png"), OFN_OVERWRITEPROMPT,
                    CP1251("Рисунок PNG (*.png)|*.png|Рисунок SVG (*.svg)|*.svg||"), this);
    if (dlg.DoModal() != IDOK)
        return;
    const PictureFormat format =
        dlg.GetFilterIndex() == 2 ? PictureFormat::Svg : PictureFormat::Png;
    std::string strError;
    if (!SavePicture(dlg.GetPathName().c_str(), format, &strError))
        MessageBoxA((CP1251("Не удалось сохранить рисунок: ") + strError).c_str(), nullptr, MB_OK);
}

BOOL CMainDlg::SavePicture(const char* pszPath, PictureFormat format, std::string* pError) {
    return SavePictureFile(m_bmpCanvas.m_hObject, PictureMargin(), pszPath, format, pError);
}

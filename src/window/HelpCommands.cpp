#include "platform/Translate.h"
#include "platform/WinApp.h"
#include "res/Manual.h"
#include "res/ProgramVersion.h"
#include "text/Cp1251.h"
#include "window/MainDlg.h"

#include <string>

// Help: the manual page in a window of the program, in the window's language, and what the
// program is.

namespace {

std::string Manual() {
    return cp1251::FromUtf8(ManualText(std::string(AfxGetLanguage()) == "ru"));
}

} // namespace

void CMainDlg::CreateManualWindow() {
    m_manualWnd.Create(this, "Manual", AfxTranslate("Help", "Руководство treeview"),
                       AfxTranslate("Help", "Копировать"), Manual);
}

// F1 opens the manual, and closes it again; its text is set the first time it is shown.
void CMainDlg::OnHelpManual() {
    const BOOL bShow = !m_manualWnd.IsWindowVisible();
    if (bShow && m_manualWnd.GetText().empty())
        m_manualWnd.SetText(Manual().c_str());
    m_manualWnd.ShowWindow(bShow);
}

void CMainDlg::OnHelpAbout() {
    const std::string strText = AfxFormatText(
        AfxTranslate("Help", "treeview %1\n\nДвоичное дерево поиска, построенное вручную, его "
                             "рисунок и самый длинный путь.\n\nЛицензия MIT.\nРаботает на %2."),
        {TREEVIEW_VERSION, AfxGetToolkitName()});
    MessageBoxA(strText.c_str(), AfxTranslate("Help", "О программе"), MB_OK);
}

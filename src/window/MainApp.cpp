#include "window/MainApp.h"

#include "window/MainDlg.h"

// clang-format off
BEGIN_MESSAGE_MAP(CMainApp, CWinApp)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()
// clang-format on

BOOL CMainApp::InitInstance() {
    Enable3dControls();
    CMainDlg dlg(2, 3, 0xC0C0C0, 3, nullptr);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

#include "window/MainApp.h"

#include "res/ProgramVersion.h"
#include "window/MainDlg.h"

#include <cstdio>
#include <iostream>

// clang-format off
BEGIN_MESSAGE_MAP(CMainApp, CWinApp)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()
// clang-format on

int CMainApp::OnCommandLine(const std::vector<std::string>& args) {
    std::string strError;
    if (!ParseStartupOptions(args, std::cin, &m_startup, &strError)) {
        std::fprintf(stderr, "treeview: %s\n%s", strError.c_str(), kUsage);
        return 2;
    }
    if (m_startup.bHelp) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (m_startup.bVersion) {
        std::printf("treeview %s\n", TREEVIEW_VERSION);
        return 0;
    }
    if (!m_startup.strExport.empty()) {
        if (!PictureFormatOf(m_startup.strExport.c_str(), &m_exportFormat)) {
            std::fprintf(stderr, "treeview: the picture's file must end in .png or .svg: '%s'\n",
                         m_startup.strExport.c_str());
            return 2;
        }
        m_nCmdShow = SW_HIDE;
    }
    return -1;
}

BOOL CMainApp::InitInstance() {
    Enable3dControls();
    CMainDlg dlg(2, 3, 0xC0C0C0, 3, nullptr);
    m_pMainWnd = &dlg;
    if (m_startup.HasWork())
        dlg.m_pStartup = &m_startup;
    if (m_startup.strExport.empty()) {
        dlg.DoModal();
        m_nExitCode = dlg.m_bStartupStopped ? 130 : 0;
    } else {
        // The dialog is made and set up as always, on a platform that shows nothing.
        dlg.Create(IDD_MAIN);
        std::string strError;
        if (dlg.m_bStartupStopped) {
            m_nExitCode = 130;
        } else if (!dlg.SavePicture(m_startup.strExport.c_str(), m_exportFormat, &strError)) {
            AfxWriteError(("treeview: " + strError + "\n").c_str());
            m_nExitCode = 1;
        }
        dlg.DestroyWindow();
    }
    m_pMainWnd = nullptr;
    return FALSE;
}

int CMainApp::ExitInstance() {
    return m_nExitCode;
}

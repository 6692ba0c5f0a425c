#include "start/MainApp.h"

#include "start/StartupRun.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <csignal>
#include <cstdio>

// clang-format off
BEGIN_MESSAGE_MAP(CMainApp, CWinApp)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()
// clang-format on

int CMainApp::OnCommandLine(const std::vector<ProgramArgument>& args) {
    // A reader that goes away (a FIFO's, a pipe's) makes a write fail with EPIPE, which is
    // said as any failed write is, instead of ending the program and losing its tree.
    std::signal(SIGPIPE, SIG_IGN);
    const int nStatus = m_request.Parse(args);
    m_strLanguage = m_request.Language();
    if (nStatus < 0 && !m_request.ShowsWindow())
        m_nCmdShow = SW_HIDE;
    return nStatus;
}

int CMainApp::OnNoDisplay() {
    std::fprintf(stderr, "treeview: %s\n",
                 AfxTerminalText("Terminal", "there is no display to show the window on (DISPLAY "
                                             "is not set); --export FILE writes the picture "
                                             "without one"));
    return 1;
}

BOOL CMainApp::InitInstance() {
    Enable3dControls();
    if (m_request.HasWork()) {
        m_nExitCode = RunStartup(m_request, *this);
        return FALSE;
    }
    CMainDlg dlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                 dialogshape::kScrollView, nullptr);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

int CMainApp::ExitInstance() {
    return m_nExitCode;
}

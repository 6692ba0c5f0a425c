/*
 * Runs the program in one of two ways, as the command line decides: work done without the main
 * dialog, or the dialog itself. The arguments are parsed into the startup object first, and
 * InitInstance then asks it which way to go.
 */
#include "window/MainApp.h"

#include "window/DialogShape.h"

#include "window/MainDlg.h"
#include <cstdio>

// clang-format off
BEGIN_MESSAGE_MAP(CMainApp, CWinApp)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()
// clang-format on

int CMainApp::OnCommandLine(const std::vector<ProgramArgument>& args) {
    const int nStatus = m_startup.Parse(args);
    m_strLanguage = m_startup.Language();
    if (nStatus < 0 && !m_startup.ShowsWindow())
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
    if (m_startup.HasWork()) {
        m_nExitCode = m_startup.Run(*this);
        // FALSE ends the program without entering the main message loop; the result of the work is
        // kept for ExitInstance to return.
        return FALSE;
    }
    CMainDlg dlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                 dialogshape::kScrollView, nullptr);
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog is a local object, so the pointer is cleared before it goes.
    m_pMainWnd = nullptr;
    return FALSE;
}

int CMainApp::ExitInstance() {
    return m_nExitCode;
}

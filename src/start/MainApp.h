#pragma once

#include "commandline/StartupRequest.h"
#include "platform/Afx.h"

// The application: it runs the main dialog once and ends when the dialog ends. Started with
// arguments, it first adds their keys (and solves) as if they had been typed, or writes the
// picture without opening a window.
class CMainApp : public CWinApp {
public:
    int OnCommandLine(const std::vector<ProgramArgument>& args) override;
    int OnNoDisplay() override;
    BOOL InitInstance() override;
    int ExitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    CStartupRequest m_request;
    int m_nExitCode = 0;
};

#pragma once

#include "platform/CommandLine.h"
#include "platform/MessageMap.h"
#include "platform/WinTypes.h"

#include <string>
#include <vector>

class CWnd;

// The application object. Exactly one exists, made statically by the program; the layer's
// main routine calls its InitInstance and ends the program when it returns FALSE.
class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // The program's own command-line arguments (Qt's options taken out), before Qt starts:
    // returns the exit status when the program should end at once, or -1 to go on.
    virtual int OnCommandLine(const std::vector<ProgramArgument>& args);
    // There is no display to show the program's windows on: the exit status.
    virtual int OnNoDisplay();
    virtual BOOL InitInstance();
    // The exit status once InitInstance has returned FALSE.
    virtual int ExitInstance();
    BOOL Enable3dControls() { return TRUE; } // controls are three-dimensional already
    void OnHelp();

    // The user's settings, kept for the user under the application's id. A value is kept as
    // its bytes (a path in the file system's own encoding stays as it is); a missing one
    // reads as lpszDefault. A null value removes the entry.
    std::string GetProfileStringA(LPCSTR lpszSection, LPCSTR lpszEntry,
                                  LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileStringA(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);

    LPCSTR m_pszAppName = nullptr; // code page 1251; the executable's name when none is given
    CWnd* m_pMainWnd = nullptr;
    // How the program's windows are shown; SW_HIDE shows none, and then the program needs
    // no display at all (nor says anything of the window system on the terminal). Set by
    // OnCommandLine.
    int m_nCmdShow = SW_SHOW;
    // The language of the window, "ru" or "en"; empty: the user's own. Set by OnCommandLine.
    std::string m_strLanguage;

protected:
    DECLARE_MESSAGE_MAP()

private:
    friend int AfxWinMain(int argc, char** argv);
    std::string m_strAppName;
};

CWinApp* AfxGetApp();
LPCSTR AfxGetAppName();
// The toolkit the layer runs on, with its version: "Qt 6.4.2".
LPCSTR AfxGetToolkitName();
int AfxWinMain(int argc, char** argv);

#include "platform/WinApp.h"

#include "platform/CommandLine.h"
#include "platform/Unsupported.h"
#include "platform/qt/Translation.h"
#include "res/ProgramVersion.h"

#include <QApplication>

#include <string>

namespace {
CWinApp* g_pApp = nullptr;
}

CWinApp::CWinApp(LPCSTR lpszAppName) : m_pszAppName(lpszAppName) {
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this)
        g_pApp = nullptr;
}

int CWinApp::OnCommandLine(const std::vector<std::string>&) {
    return -1;
}

int CWinApp::ExitInstance() {
    return 0;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

void CWinApp::OnHelp() {
    AfxUnsupported("CWinApp::OnHelp");
}

// clang-format off
BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()
// clang-format on

CWinApp* AfxGetApp() {
    return g_pApp;
}

LPCSTR AfxGetAppName() {
    if (g_pApp && g_pApp->m_pszAppName)
        return g_pApp->m_pszAppName;
    // Without an application object of its own (a test, say), the name Qt has.
    static std::string name;
    name = QCoreApplication::applicationName().toStdString();
    return name.c_str();
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    if (const int nStatus = pApp->OnCommandLine(ProgramArguments(argc, argv)); nStatus >= 0)
        return nStatus;
    if (pApp->m_nCmdShow == SW_HIDE) // nothing to show: Qt's platform that needs no display
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The desktop entry's name, which Wayland takes as the window's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TREEVIEW_APP_ID));
    LoadQtTranslation();
    if (pApp->m_pszAppName == nullptr) {
        pApp->m_strAppName = QCoreApplication::applicationName().toStdString();
        pApp->m_pszAppName = pApp->m_strAppName.c_str();
    }
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(pApp->m_pszAppName));
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return QApplication::exec();
}

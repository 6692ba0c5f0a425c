#include "platform/WinApp.h"

#include "platform/CommandLine.h"
#include "platform/Unsupported.h"
#include "platform/Wnd.h"
#include "platform/qt/EndSignals.h"
#include "platform/qt/Translation.h"
#include "res/ProgramVersion.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

int CWinApp::OnCommandLine(const std::vector<ProgramArgument>&) {
    return -1;
}

int CWinApp::OnNoDisplay() {
    std::fprintf(stderr, "%s: there is no display to show the window on\n", AfxGetAppName());
    return 1;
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

LPCSTR AfxGetToolkitName() {
    static const std::string s_strName = std::string("Qt ") + qVersion();
    return s_strName.c_str();
}

LPCSTR AfxGetAppName() {
    if (g_pApp && g_pApp->m_pszAppName)
        return g_pApp->m_pszAppName;
    // Without an application object of its own (a test, say), the name Qt has.
    static std::string name;
    name = QCoreApplication::applicationName().toStdString();
    return name.c_str();
}

namespace {

// Whether Qt would find nothing to show windows on: its default platform on this desktop
// (X11, or Wayland) with neither display named, and no platform chosen instead.
bool NoDisplay(char** argv, const std::vector<int>& qtIndices) {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (std::size_t k = 0; k < qtIndices.size(); ++k) {
        const char* arg = argv[qtIndices[k]];
        if (std::strncmp(arg, "-platform=", 10) == 0)
            platform = arg + 10;
        else if (std::strcmp(arg, "-platform") == 0 && k + 1 < qtIndices.size())
            platform = argv[qtIndices[k + 1]];
    }
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// With no window to show, what Qt says of the window system (a missing runtime folder, say)
// is of no use on the terminal; its errors still are.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int AfxWinMain(int argc, char** argv) {
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    const SplitArguments split = SplitCommandLine(argc, argv);
    if (const int nStatus = pApp->OnCommandLine(split.program); nStatus >= 0)
        return nStatus;
    if (pApp->m_nCmdShow == SW_HIDE) { // nothing to show: Qt's platform that needs no display
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(QuietMessages);
    } else if (NoDisplay(argv, split.qtIndices)) {
        return pApp->OnNoDisplay();
    }
    // Qt sees its own options only; the program's are never read as Qt's.
    std::vector<char*> qtArgv{argv[0]};
    for (int i : split.qtIndices)
        qtArgv.push_back(argv[i]);
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgv.size()) - 1;
    QApplication app(qtArgc, qtArgv.data());
    // The desktop entry's name, which Wayland takes as the window's app id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TREEVIEW_APP_ID));
    LoadTranslations(pApp->m_strLanguage);
    if (pApp->m_pszAppName == nullptr) {
        pApp->m_strAppName = QCoreApplication::applicationName().toStdString();
        pApp->m_pszAppName = pApp->m_strAppName.c_str();
    }
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(pApp->m_pszAppName));
    // The desktop session ends (the user logs out): the main window hears it first.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [pApp] {
        if (pApp->m_pMainWnd != nullptr && pApp->m_pMainWnd->m_hWnd != nullptr)
            pApp->m_pMainWnd->SendMessageA(WM_ENDSESSION, TRUE, 0);
    });
    const CEndSignals endSignals;
    const int nStatus = pApp->InitInstance() ? QApplication::exec() : pApp->ExitInstance();
    endSignals.EndBySignal();
    return nStatus;
}

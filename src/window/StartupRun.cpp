#include "window/StartupRun.h"

#include "path/LongestPath.h"
#include "res/ProgramVersion.h"
#include "window/CommandLineHelp.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"
#include "window/Messages.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

volatile std::sig_atomic_t g_bInterrupted = 0;

extern "C" void OnInterrupt(int) {
    g_bInterrupted = 1;
}

// The main dialog, which takes the command line's keys once it is set up.
class CStartupDlg : public CMainDlg {
public:
    explicit CStartupDlg(const StartupOptions& options)
        : CMainDlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                   dialogshape::kScrollView, nullptr),
          m_options(options) {}

    BOOL m_bStopped = FALSE; // Ctrl+C stopped the keys, and the dialog has ended

protected:
    BOOL OnInitDialog() override {
        CMainDlg::OnInitDialog();
        if (!AddKeys()) {
            m_bStopped = TRUE;
            EndDialog(IDCANCEL);
        } else if (m_options.bSolve) {
            Solve();
        }
        return TRUE;
    }

private:
    bool AddKeys();
    void Solve();

    const StartupOptions& m_options;
};

// The keys go in as Adds would put them: every key but the last straight into the tree
// (each Add's redraw would only be drawn over by the next), the last through the key box
// and Add itself, so the tree, counts, depth, highlight and key box are what the window
// would have. A long run shows its progress, and Ctrl+C stops it: false then.
bool CStartupDlg::AddKeys() {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::uint32_t>& keys = m_options.arrKeys;
    Clock::time_point nextReport = Clock::now() + std::chrono::seconds(1);
    g_bInterrupted = 0;
    void (*previous)(int) = std::signal(SIGINT, OnInterrupt);
    bool bReported = false;
    for (std::size_t i = 0; i + 1 < keys.size() && !g_bInterrupted; ++i) {
        m_tree.Insert(keys[i]);
        if ((i & 1023) == 0 && Clock::now() >= nextReport) {
            std::fprintf(stderr, "\rtreeview: %zu of %zu keys added", i + 1, keys.size());
            nextReport = Clock::now() + std::chrono::milliseconds(250);
            bReported = true;
        }
    }
    std::signal(SIGINT, previous);
    if (bReported)
        std::fprintf(stderr, "\n");
    if (g_bInterrupted) {
        std::fprintf(stderr, "treeview: stopped\n");
        return false;
    }
    if (!keys.empty()) {
        SetDlgItemTextA(IDC_KEY, std::to_string(keys.back()).c_str());
        OnAdd();
    }
    return true;
}

// Solve as the button does, with the message it would show going to the terminal.
void CStartupDlg::Solve() {
    if (path::Solve(m_tree.m_pRoot).pBest == nullptr)
        AfxWriteError((std::string(NoPathText()) + "\n").c_str());
    else
        Redraw(50, 20);
}

} // namespace

int CStartupRun::Parse(const std::vector<std::string>& args) {
    std::string strError;
    if (!ParseStartupOptions(args, std::cin, &m_options, &strError)) {
        std::fprintf(stderr, "treeview: %s\n%s", strError.c_str(), Usage().c_str());
        return 2;
    }
    if (m_options.bHelp) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (m_options.bVersion) {
        std::printf("treeview %s\n", TREEVIEW_VERSION);
        return 0;
    }
    if (!m_options.strExport.empty()) {
        m_pExportFormat = PictureFormatOf(m_options.strExport.c_str());
        if (m_pExportFormat == nullptr) {
            std::fprintf(stderr, "treeview: the picture's file must end in %s: '%s'\n",
                         PictureExtensions().c_str(), m_options.strExport.c_str());
            return 2;
        }
    }
    return -1;
}

int CStartupRun::Run(CWinApp& app) {
    CStartupDlg dlg(m_options);
    app.m_pMainWnd = &dlg;
    int nStatus = 0;
    if (m_pExportFormat == nullptr) {
        dlg.DoModal();
    } else {
        // The dialog is made and set up as always, on a platform that shows nothing.
        dlg.Create(IDD_MAIN);
        std::string strError;
        if (!dlg.m_bStopped &&
            !dlg.SavePicture(m_options.strExport.c_str(), *m_pExportFormat, &strError)) {
            AfxWriteError(("treeview: " + strError + "\n").c_str());
            nStatus = 1;
        }
        dlg.DestroyWindow();
    }
    app.m_pMainWnd = nullptr;
    return dlg.m_bStopped ? 130 : nStatus;
}

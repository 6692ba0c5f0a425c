#include "window/StartupRun.h"

#include "path/LongestPath.h"
#include "res/ProgramVersion.h"
#include "window/CommandLineHelp.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"
#include "window/PictureErrorText.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The signal that asked the run to stop (SIGINT or SIGTERM), or 0.
volatile std::sig_atomic_t g_nStopSignal = 0;

extern "C" void OnStopSignal(int nSignal) {
    g_nStopSignal = nSignal;
    StopPictureWrite();
}

// Catches SIGINT and SIGTERM for the run, except one that the program was started ignoring
// (a shell's background job ignores SIGINT): that stays ignored. No call is restarted, so a
// wait (for a FIFO's reader, say) ends with the signal.
class CStopSignals {
public:
    CStopSignals() {
        g_nStopSignal = 0;
        struct sigaction stop {};
        stop.sa_handler = OnStopSignal;
        sigemptyset(&stop.sa_mask);
        for (int i = 0; i < 2; ++i) {
            sigaction(kSignals[i], nullptr, &m_previous[i]);
            if (m_previous[i].sa_handler != SIG_IGN)
                sigaction(kSignals[i], &stop, nullptr);
        }
    }
    ~CStopSignals() {
        for (int i = 0; i < 2; ++i)
            sigaction(kSignals[i], &m_previous[i], nullptr);
    }
    CStopSignals(const CStopSignals&) = delete;
    CStopSignals& operator=(const CStopSignals&) = delete;

private:
    static constexpr int kSignals[2] = {SIGINT, SIGTERM};
    struct sigaction m_previous[2]{};
};

// The exit status of a run a signal stopped, as a shell gives it.
int StoppedStatus() {
    return 128 + static_cast<int>(g_nStopSignal);
}

void SayStopped() {
    std::fprintf(stderr, "treeview: %s\n", AfxTerminalText("Terminal", "stopped"));
}

// The main dialog, which takes the command line's keys once it is set up.
class CStartupDlg : public CMainDlg {
public:
    // With a window to show, the stop signals are given back once the keys are in, so that
    // they end the program as they end any other.
    CStartupDlg(const StartupOptions& options, std::optional<CStopSignals>* pWindowSignals)
        : CMainDlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                   dialogshape::kScrollView, nullptr),
          m_options(options), m_pWindowSignals(pWindowSignals) {}

    BOOL m_bStopped = FALSE; // a signal stopped the keys, and the dialog has ended

protected:
    BOOL OnInitDialog() override {
        CMainDlg::OnInitDialog();
        if (!AddKeys()) {
            m_bStopped = TRUE;
            EndDialog(IDCANCEL);
        } else if (m_options.bSolve) {
            Solve();
        }
        if (m_pWindowSignals != nullptr)
            m_pWindowSignals->reset();
        return TRUE;
    }

private:
    bool AddKeys();
    void Solve();

    const StartupOptions& m_options;
    std::optional<CStopSignals>* m_pWindowSignals;
};

// The keys go in as Adds would put them: every key but the last straight into the tree
// (each Add's redraw would only be drawn over by the next), the last through the key box
// and Add itself, so the tree, counts, depth, highlight and key box are what the window
// would have. A long run shows its progress (on one line rewritten in place when standard
// error is a terminal, else a line now and then), and a stop signal ends it: false then.
bool CStartupDlg::AddKeys() {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::uint32_t>& keys = m_options.arrKeys;
    const bool bTerminal = ::isatty(STDERR_FILENO) != 0;
    const auto period = bTerminal ? std::chrono::milliseconds(250) : std::chrono::seconds(5);
    Clock::time_point nextReport = Clock::now() + std::chrono::seconds(1);
    bool bReported = false;
    for (std::size_t i = 0; i + 1 < keys.size() && g_nStopSignal == 0; ++i) {
        m_tree.Insert(keys[i]);
        if ((i & 1023) == 0 && Clock::now() >= nextReport) {
            const std::string strAdded =
                AfxFormatText(AfxTerminalText("Terminal", "%1 of %2 keys added"),
                              {std::to_string(i + 1), std::to_string(keys.size())});
            std::fprintf(stderr, bTerminal ? "\rtreeview: %s" : "treeview: %s\n", strAdded.c_str());
            nextReport = Clock::now() + period;
            bReported = true;
        }
    }
    if (bReported && bTerminal)
        std::fputs("\n", stderr);
    if (g_nStopSignal != 0) {
        SayStopped();
        return false;
    }
    if (!keys.empty()) {
        SetDlgItemTextA(IDC_KEY, std::to_string(keys.back()).c_str());
        OnAdd();
    }
    m_history = CUndoHistory(); // the command line's tree is where the user starts
    return true;
}

// Solve as the button does, with the message it would show going to the terminal.
void CStartupDlg::Solve() {
    if (path::Solve(m_tree.m_pRoot).pBest == nullptr)
        std::fprintf(stderr, "%s\n",
                     AfxTerminalText("Terminal", "Nothing seems to be found, or there is no path "
                                                 "longer than 0..."));
    else
        Redraw(50, 20);
}

// Whether the two names are one file.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    const bool bA = a == "-" ? ::fstat(STDIN_FILENO, &sa) == 0 : ::stat(a.c_str(), &sa) == 0;
    return bA && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int UsageError(const std::string& strMessage) {
    std::fprintf(stderr, "treeview: %s\n%s\n", strMessage.c_str(),
                 AfxTerminalText("Terminal", "Try 'treeview --help'."));
    return 2;
}

} // namespace

int CStartupRun::Parse(const std::vector<ProgramArgument>& args) {
    // The terminal speaks the language --lang names from the first message on.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i].strText == "--lang") {
            AfxSetTerminalLanguage(args[i + 1].strText.c_str());
            break;
        }
    StartupError error;
    if (!ParseStartupOptions(args, &m_options, &error)) {
        if (error.nStatus == 2)
            return UsageError(error.strMessage);
        std::fprintf(stderr, "treeview: %s\n", error.strMessage.c_str());
        return error.nStatus;
    }
    if (m_options.bHelp) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (m_options.bVersion) {
        std::printf("treeview %s\n", TREEVIEW_VERSION);
        return 0;
    }
    if (m_options.nScale != 1 && !m_options.bExport)
        return UsageError(AfxTerminalText("Terminal", "--scale needs --export FILE.png"));
    if (m_options.bExport) {
        const std::string file = Quoted(m_options.strExport);
        m_pExportFormat = PictureFormatOf(m_options.strExport.c_str());
        if (m_pExportFormat == nullptr)
            return UsageError(
                AfxFormatText(AfxTerminalText("Terminal", "the picture's file must end in %1: %2"),
                              {PictureExtensions(), file}));
        if (m_options.nScale != 1 && !PictureFormatScales(*m_pExportFormat))
            return UsageError(AfxFormatText(
                AfxTerminalText("Terminal", "--scale draws PNG pictures; an SVG picture scales "
                                            "by itself: %1"),
                {file}));
        for (const std::string& keys : m_options.arrKeyFiles)
            if (SameFile(keys, m_options.strExport))
                return UsageError(AfxFormatText(
                    AfxTerminalText("Terminal", "--export %1 would overwrite the keys file"),
                    {file}));
    }
    return -1;
}

int CStartupRun::Run(CWinApp& app) {
    std::optional<CStopSignals> signals;
    signals.emplace();
    CStartupDlg dlg(m_options, m_pExportFormat == nullptr ? &signals : nullptr);
    app.m_pMainWnd = &dlg;
    int nStatus = 0;
    if (m_pExportFormat == nullptr) {
        dlg.DoModal();
    } else {
        // The dialog is made and set up as always, on a platform that shows nothing; with no
        // window closed by the user, no tree is kept as the last one.
        dlg.m_bKeepsLastTree = FALSE;
        dlg.Create(IDD_MAIN);
        WriteError error;
        if (!dlg.m_bStopped && !dlg.SavePicture(m_options.strExport.c_str(), *m_pExportFormat,
                                                &error, m_options.nScale)) {
            if (error.kind == WriteError::Stopped) {
                SayStopped();
            } else {
                std::fprintf(stderr, "treeview: %s\n",
                             TerminalText(error, m_options.strExport).c_str());
                nStatus = 1;
            }
        }
        dlg.DestroyWindow();
    }
    app.m_pMainWnd = nullptr;
    return g_nStopSignal != 0 ? StoppedStatus() : nStatus;
}

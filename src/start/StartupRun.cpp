#include "start/StartupRun.h"

#include "commandline/StopSignals.h"
#include "facts/TreeWalks.h"
#include "files/KeyReading.h"
#include "files/WriteErrorText.h"
#include "path/LongestPath.h"
#include "platform/PictureExport.h"
#include "platform/Translate.h"
#include "text/ScaleText.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF; // the canvas of --background white and transparent

// The main dialog, which takes the command line's keys once it is set up.
class CStartupDlg : public CMainDlg {
public:
    // With a window to show, the stop signals are given back once the keys are in, so that
    // they end the program as they end any other.
    CStartupDlg(const StartupOptions& options, std::optional<CStopSignals>* pWindowSignals)
        : CMainDlg(dialogshape::kXScale, dialogshape::kYScale,
                   options.strBackground.empty() ? dialogshape::kBack : kWhite,
                   dialogshape::kScrollView, nullptr),
          m_options(options), m_pWindowSignals(pWindowSignals) {}

    BOOL m_bStopped = FALSE; // a signal stopped the keys, and the dialog has ended

protected:
    BOOL OnInitDialog() override {
        CMainDlg::OnInitDialog();
        // --layout looks at the tree so for this run; the setting stays as it is.
        if (!m_options.strLayout.empty())
            SetLayout(m_options.strLayout == "order" ? Layout::KeyOrder : Layout::Compact, FALSE);
        // The command line's keys are the tree to start from: they are not played.
        const BOOL bShowSteps = m_bShowSteps;
        m_bShowSteps = FALSE;
        if (!AddKeys()) {
            m_bStopped = TRUE;
            EndDialog(IDCANCEL);
        } else if (m_options.bSolve) {
            Solve();
        }
        // --steps and --play turn them on for this run; the setting stays as it is.
        const bool bPlays = m_options.play != StartupOptions::Play::None;
        ShowSteps(bShowSteps || m_options.bSteps || bPlays);
        if (bPlays && !m_bStopped && m_pWindowSignals != nullptr)
            Play();
        if (m_pWindowSignals != nullptr)
            m_pWindowSignals->reset();
        return TRUE;
    }

public:
    // The command of --play, as its button or menu item does it.
    void Play();
    // Without a window: the steps of --play written to the file; the exit status.
    int WriteSteps(const std::string& strPath, const PictureFormat* pFormat, double dScale);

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
    for (std::size_t i = 0; i + 1 < keys.size() && StopSignal() == 0; ++i) {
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
    if (StopSignal() != 0) {
        SayStopped();
        return false;
    }
    if (!keys.empty()) {
        SetDlgItemTextA(IDC_KEY, std::to_string(keys.back()).c_str());
        OnAdd();
        BringRootIntoView(); // the tree read is seen from its root
    }
    m_history = CUndoHistory(); // the command line's tree is where the user starts
    return true;
}

// Solve as the button does, with the message it would show going to the terminal.
void CStartupDlg::Solve() {
    if (path::Solve(m_tree.m_pRoot).pBest == nullptr)
        std::fprintf(stderr, "treeview: %s\n",
                     AfxTerminalText("Terminal", "no path: the tree needs at least two nodes"));
    else
        Redraw(50, 20);
}

void CStartupDlg::Play() {
    using Play = StartupOptions::Play;
    const Play play = m_options.play;
    if (play == Play::Add || play == Play::Find || play == Play::Delete) {
        SetDlgItemTextA(IDC_KEY, std::to_string(m_options.nPlayKey).c_str());
        if (play == Play::Add)
            OnAdd();
        else if (play == Play::Find)
            OnFind();
        else
            OnDelete();
    } else if (play == Play::Solve) {
        OnSolve();
    } else if (play == Play::DeleteSelected) {
        OnDeleteSelected();
    } else if (play != Play::None) {
        const facts::Walk walks[] = {facts::Walk::InOrder, facts::Walk::PreOrder,
                                     facts::Walk::PostOrder, facts::Walk::Levels};
        Walk(static_cast<int>(walks[static_cast<int>(play) - static_cast<int>(Play::InOrder)]));
    }
}

int CStartupDlg::WriteSteps(const std::string& strPath, const PictureFormat* pFormat,
                            double dScale) {
    // What would ask the user in the window is said here instead.
    const bool bSolve = m_options.play == StartupOptions::Play::Solve;
    if (bSolve && m_tree.m_nNodes < 2) {
        std::fprintf(stderr, "treeview: %s\n",
                     AfxTerminalText("Terminal", "no path: the tree needs at least two nodes"));
        return 1;
    }
    if (m_options.play == StartupOptions::Play::Add && m_tree.m_nKeys >= kMaxKeysRead) {
        std::fprintf(stderr, "treeview: %s\n",
                     AfxTerminalText("Terminal", "the tree holds as many keys as it may"));
        return 1;
    }
    Play();
    if (m_steps.arrSteps.empty()) {
        std::fprintf(stderr, "treeview: %s\n",
                     AfxTerminalText("Terminal", "the command has no steps to play"));
        return 1;
    }
    WriteError error;
    std::size_t nFiles = 0;
    if (!SaveSteps(strPath.c_str(), pFormat, &error, &nFiles, dScale)) {
        if (error.kind == WriteError::Stopped) {
            SayStopped();
            return StoppedStatus();
        }
        std::fprintf(stderr, "treeview: %s\n", TerminalText(error, m_options.strExport).c_str());
        return error.kind == WriteError::TooSmall ? 2 : 1;
    }
    if (pFormat != nullptr)
        std::printf("treeview: %s\n",
                    AfxFormatText(AfxTerminalText("Terminal", "%1 frames written, one a file"),
                                  {std::to_string(nFiles)})
                        .c_str());
    return 0;
}

// For the tests alone: with TREEVIEW_TEST_HOLD_BEFORE_WRITE set to a file's name, the
// export makes that file once its keys are in, then waits (up to ten seconds) for a stop
// signal before it writes the picture, so that a stop between the two is tested every time.
void HoldBeforeWriting() {
    const char* pszHold = std::getenv("TREEVIEW_TEST_HOLD_BEFORE_WRITE");
    if (pszHold == nullptr || pszHold[0] == '\0')
        return;
    if (std::FILE* pReady = std::fopen(pszHold, "w"))
        std::fclose(pReady);
    for (int i = 0; i < 1000 && StopSignal() == 0; ++i)
        ::usleep(10000);
}

} // namespace

int RunStartup(const CStartupRequest& request, CWinApp& app) {
    const StartupOptions& options = request.Options();
    const PictureFormat* pExportFormat = request.ExportFormat();
    std::optional<CStopSignals> signals;
    signals.emplace();
    CStartupDlg dlg(options, request.ShowsWindow() ? &signals : nullptr);
    app.m_pMainWnd = &dlg;
    int nStatus = 0;
    if (request.ShowsWindow()) {
        dlg.DoModal();
    } else if (options.play != StartupOptions::Play::None) {
        dlg.m_bKeepsLastTree = FALSE;
        dlg.Create(IDD_MAIN);
        CSafeFile::s_bWritesStreams = true;
        SetPictureBackgroundClear(dlg.m_dcCanvas.m_hDC, options.strBackground == "transparent");
        if (!dlg.m_bStopped)
            nStatus = dlg.WriteSteps(request.ExportPath(), pExportFormat, options.dScale);
        dlg.DestroyWindow();
    } else {
        // The dialog is made and set up as always, on a platform that shows nothing; with no
        // window closed by the user, no tree is kept as the last one.
        dlg.m_bKeepsLastTree = FALSE;
        dlg.Create(IDD_MAIN);
        // The command line names the file to write: a FIFO or a device is what it means.
        CSafeFile::s_bWritesStreams = true;
        // A clear background: the picture on white, with the white left out.
        SetPictureBackgroundClear(dlg.m_dcCanvas.m_hDC, options.strBackground == "transparent");
        HoldBeforeWriting();
        WriteError error;
        if (dlg.m_bStopped) {
            // said when the keys stopped
        } else if (StopSignal() != 0) {
            SayStopped(); // a stop that came after the keys: the old file stays
        } else if (!dlg.SavePicture(request.ExportPath().c_str(), *pExportFormat, &error,
                                    options.dScale)) {
            if (error.kind == WriteError::Stopped) {
                SayStopped();
            } else {
                std::fprintf(stderr, "treeview: %s\n",
                             TerminalText(error, options.strExport).c_str());
                if (error.kind == WriteError::TooLarge)
                    std::fprintf(
                        stderr, "treeview: %s\n",
                        AfxFormatText(AfxTerminalText("Terminal", "with --scale %1 it fits"),
                                      {ScaleText(dlg.PngScaleThatFits(nullptr, options.dScale))})
                            .c_str());
                // A scale that draws nothing is a bad option, not a failed write.
                nStatus = error.kind == WriteError::TooSmall ? 2 : 1;
            }
        }
        dlg.DestroyWindow();
    }
    app.m_pMainWnd = nullptr;
    return StopSignal() != 0 ? StoppedStatus() : nStatus;
}

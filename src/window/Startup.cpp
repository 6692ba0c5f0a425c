#include "window/MainDlg.h"
#include "window/StartupOptions.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

namespace {

volatile std::sig_atomic_t g_bInterrupted = 0;

extern "C" void OnInterrupt(int) {
    g_bInterrupted = 1;
}

} // namespace

// The keys of the command line go in as Adds would put them: every key but the last straight
// into the tree (each Add's redraw would only be drawn over by the next), the last through
// the key box and Add itself, so the tree, counts, depth, highlight and key box are what
// the window would have. A long run shows its progress, and Ctrl+C stops it.
void CMainDlg::ApplyStartup(const CStartupOptions& startup) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point nextReport = start + std::chrono::seconds(1);
    g_bInterrupted = 0;
    void (*previous)(int) = std::signal(SIGINT, OnInterrupt);
    const std::size_t nKeys = startup.keys.size();
    bool bReported = false;
    for (std::size_t i = 0; i + 1 < nKeys && !g_bInterrupted; ++i) {
        m_tree.Insert(startup.keys[i]);
        if ((i & 1023) == 0 && Clock::now() >= nextReport) {
            std::fprintf(stderr, "\rtreeview: %zu of %zu keys added", i + 1, nKeys);
            nextReport = Clock::now() + std::chrono::milliseconds(250);
            bReported = true;
        }
    }
    std::signal(SIGINT, previous);
    if (bReported)
        std::fprintf(stderr, "\n");
    if (g_bInterrupted) {
        std::fprintf(stderr, "treeview: stopped\n");
        m_bStartupStopped = TRUE;
        EndDialog(IDCANCEL);
        return;
    }
    if (nKeys > 0) {
        SetDlgItemTextA(IDC_KEY, std::to_string(startup.keys.back()).c_str());
        OnAdd();
    }
    // Solve as the button does, with the message it would show going to the terminal.
    if (startup.bSolve && !MarkLongestPath())
        AfxWriteError((std::string(NoPathText()) + "\n").c_str());
}

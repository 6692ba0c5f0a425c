/*
 * Records SIGINT or SIGTERM in one process-wide flag while a CStopSignals lives; StopSignal and
 * StoppedStatus read that flag back.
 */
#include "commandline/StopSignals.h"

#include "platform/PictureExport.h"
#include "platform/SafeFile.h"
#include "platform/Translate.h"

#include <cstdio>

namespace {

volatile std::sig_atomic_t g_nStopSignal = 0;

extern "C" void OnStopSignal(int nSignal) {
    g_nStopSignal = nSignal;
    StopPictureWrite();
}

} // namespace

CStopSignals::CStopSignals() {
    // Old stops are cleared before the handlers go in: cleared afterwards, a signal arriving in
    // between would be lost.
    g_nStopSignal = 0;
    ClearFileWriteStop();
    struct sigaction stop {};
    stop.sa_handler = OnStopSignal;
    sigemptyset(&stop.sa_mask);
    for (int i = 0; i < 2; ++i) {
        sigaction(kSignals[i], nullptr, &m_previous[i]);
        if (m_previous[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &stop, nullptr);
    }
}

CStopSignals::~CStopSignals() {
    for (int i = 0; i < 2; ++i)
        sigaction(kSignals[i], &m_previous[i], nullptr);
}

int StopSignal() {
    return static_cast<int>(g_nStopSignal);
}

int StoppedStatus() {
    // SIGINT is 2, so an interrupted run ends with 130.
    return 128 + StopSignal();
}

void SayStopped() {
    std::fprintf(stderr, "treeview: %s\n", AfxTerminalText("Terminal", "stopped"));
}

#pragma once

#include <csignal>

// SIGINT and SIGTERM caught for a run the command line asked for, except one that the
// program was started ignoring (a shell's background job ignores SIGINT): that stays
// ignored. No call is restarted, so a wait (for a FIFO's reader, say) ends with the signal,
// and a picture being written stops. The previous handlers come back when it goes.
class CStopSignals {
public:
    CStopSignals();
    ~CStopSignals();
    CStopSignals(const CStopSignals&) = delete;
    CStopSignals& operator=(const CStopSignals&) = delete;

private:
    static constexpr int kSignals[2] = {SIGINT, SIGTERM};
    struct sigaction m_previous[2]{};
};

// The signal that asked the run to stop (SIGINT or SIGTERM), or 0.
int StopSignal();
// The exit status of a run a signal stopped, as a shell gives it.
int StoppedStatus();
// Says on the terminal that the run was stopped.
void SayStopped();

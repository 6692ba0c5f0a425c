#pragma once

// SIGTERM and SIGHUP, which end a desktop session as surely as a log-out does, end the
// program as its window's close would: every event loop returns, so the window goes as it
// always does (and hears WM_DESTROY), and the program then ends by the signal, with the
// status it gives. Private to the layer.

#include <QObject>

class QSocketNotifier;

class CEndSignals : public QObject {
public:
    CEndSignals();
    ~CEndSignals() override;
    CEndSignals(const CEndSignals&) = delete;
    CEndSignals& operator=(const CEndSignals&) = delete;

    // Ends the program by the signal that asked it to end, if one did; else returns.
    void EndBySignal() const;

    // Whether an end signal has arrived, though its end has not come yet: a long task that
    // answers the user meanwhile (a file read with its progress) stops at once.
    static bool Arrived();

private:
    void OnSignal();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_pNotifier = nullptr;
    int m_nSignal = 0;
};

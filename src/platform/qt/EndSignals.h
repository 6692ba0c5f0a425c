#pragma once

// SIGTERM and SIGHUP, which end a desktop session as surely as a log-out does, end the
// program as its window's close would: the main window hears that the session ends, every
// event loop returns, and the program then ends by the signal, with the status it gives.
// Private to the layer.

#include <QObject>

class CWinApp;
class QSocketNotifier;

class CEndSignals : public QObject {
public:
    explicit CEndSignals(CWinApp* pApp);
    ~CEndSignals() override;
    CEndSignals(const CEndSignals&) = delete;
    CEndSignals& operator=(const CEndSignals&) = delete;

    // Ends the program by the signal that asked it to end, if one did; else returns.
    void EndBySignal() const;

private:
    void OnSignal();

    CWinApp* m_pApp;
    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_pNotifier = nullptr;
    int m_nSignal = 0;
};

/*
 * Turns SIGTERM and SIGHUP into a normal return of the Qt event loops by way of a pipe. The
 * handler writes the signal's number into it, a socket notifier wakes the loop, and OnSignal reads
 * the number and asks the application to exit. EndBySignal is for afterwards: it raises the same
 * signal with its default action.
 */
#include "platform/qt/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

int g_nSignalPipe = -1; // the write end, for the handler
volatile std::sig_atomic_t g_nArrived = 0;

extern "C" void OnEndSignal(int nSignal) {
    g_nArrived = nSignal;
    const unsigned char b = static_cast<unsigned char>(nSignal);
    [[maybe_unused]] const ssize_t n = ::write(g_nSignalPipe, &b, 1);
}

constexpr int kSignals[] = {SIGTERM, SIGHUP};

} // namespace

CEndSignals::CEndSignals() {
    g_nArrived = 0;
    // Non-blocking, so that a full pipe cannot hold up the handler and the read loop in OnSignal
    // stops once the pipe is empty. On failure no handler is installed.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_nSignalPipe = m_pipe[1];
    m_pNotifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    QObject::connect(m_pNotifier, &QSocketNotifier::activated, this, [this] { OnSignal(); });
    struct sigaction end {};
    end.sa_handler = OnEndSignal;
    sigemptyset(&end.sa_mask);
    end.sa_flags = SA_RESTART;
    for (const int nSignal : kSignals) {
        struct sigaction old {};
        sigaction(nSignal, nullptr, &old);
        if (old.sa_handler != SIG_IGN) // a signal the program was started ignoring stays so
            sigaction(nSignal, &end, nullptr);
    }
}

CEndSignals::~CEndSignals() {
    // The handlers go before the pipe does, so that none writes to a closed descriptor.
    for (const int nSignal : kSignals) {
        struct sigaction old {};
        sigaction(nSignal, nullptr, &old);
        if (old.sa_handler == OnEndSignal)
            std::signal(nSignal, SIG_DFL);
    }
    g_nSignalPipe = -1;
    for (const int fd : m_pipe)
        if (fd >= 0)
            ::close(fd);
}

bool CEndSignals::Arrived() {
    return g_nArrived != 0;
}

void CEndSignals::OnSignal() {
    unsigned char b = 0;
    while (::read(m_pipe[0], &b, 1) == 1)
        m_nSignal = b;
    if (m_nSignal == 0)
        return;
    // SIGTERM, 15, gives 143, as a shell reports it.
    QCoreApplication::exit(128 + m_nSignal);
}

void CEndSignals::EndBySignal() const {
    if (m_nSignal == 0)
        return;
    std::signal(m_nSignal, SIG_DFL);
    std::raise(m_nSignal);
}

#include "platform/ProgressWnd.h"

#include "platform/Translate.h"
#include "platform/qt/EndSignals.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <chrono>
#include <limits>

namespace {

// Steps shifted right by this many bits fit Qt's int range.
int ShiftFor(UINT nMax) {
    int nShift = 0;
    while ((nMax >> nShift) > 0x7FFFFFFFu)
        ++nShift;
    return nShift;
}

std::uint64_t NowMs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

} // namespace

CProgressWnd::CProgressWnd(CWnd* pParent, LPCSTR lpszText, UINT nMax)
    : m_pDialog(std::make_unique<QProgressDialog>(
          FromAnsi(lpszText), FromAnsi(AfxTranslate("Progress", "Отмена")), 0,
          static_cast<int>(nMax >> ShiftFor(nMax)),
          pParent && pParent->m_hWnd ? pParent->m_hWnd->widget->window() : nullptr)),
      m_nShift(ShiftFor(nMax)), m_nStartMs(NowMs()) {
    m_pDialog->setWindowModality(Qt::WindowModal);
    m_pDialog->setAutoReset(false);
    m_pDialog->setAutoClose(false);
    // Shown by StepTo alone, never by Qt's own timer.
    m_pDialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_pDialog->hide();
}

CProgressWnd::~CProgressWnd() = default;

UINT CProgressWnd::s_nShowAfterMs = 500;

BOOL CProgressWnd::StepTo(UINT nDone) {
    if (!m_pDialog->isVisible() && NowMs() - m_nStartMs >= s_nShowAfterMs)
        m_pDialog->show();
    m_pDialog->setValue(static_cast<int>(nDone >> m_nShift));
    if (m_pDialog->isVisible())
        QCoreApplication::processEvents();
    // SIGTERM or SIGHUP ends the task as Cancel does; the program then ends as they say.
    return !m_pDialog->wasCanceled() && !CEndSignals::Arrived();
}

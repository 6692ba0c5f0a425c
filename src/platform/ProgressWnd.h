#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <memory>

class CWnd;
class QProgressDialog;

// A window over its parent that shows how far a long task has come, with a button that
// cancels it. It appears only once the task has run for s_nShowAfterMs, and keeps the parent
// from taking input while it is shown; until then, nothing else happens in the program.
class CProgressWnd {
public:
    // The text says what is being done (1251); the task ends at nMax.
    CProgressWnd(CWnd* pParent, LPCSTR lpszText, UINT nMax);
    ~CProgressWnd();
    CProgressWnd(const CProgressWnd&) = delete;
    CProgressWnd& operator=(const CProgressWnd&) = delete;

    // How far the task has come; the window answers the user meanwhile. FALSE once the user
    // has cancelled.
    BOOL StepTo(UINT nDone);

    static UINT s_nShowAfterMs; // 500

private:
    std::unique_ptr<QProgressDialog> m_pDialog;
    int m_nShift;
    std::uint64_t m_nStartMs;
};

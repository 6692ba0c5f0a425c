/*
 * Builds a context record from the window's state and attaches it.
 */
#include "platform/PaintDc.h"

#include "platform/Records.h"
#include "platform/Wnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) {
    // The window must already exist, since its record is read below.
    HWND hWnd = pWnd->GetSafeHwnd();
    HDC dc = CreateCompatibleDC(nullptr);
    dc->wnd = hWnd;
    dc->painter = hWnd->painter;
    dc->kind = dc->painter ? DcRecord::Paint : DcRecord::Reference;
    hWnd->invalid = QRegion();
    Attach(dc);
}

CPaintDC::~CPaintDC() = default;

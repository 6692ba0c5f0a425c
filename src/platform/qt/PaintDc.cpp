/*
 * The context paints with the window's current painter, or is a mere Reference without one; either
 * way the invalid region is emptied.
 */
#include "platform/PaintDc.h"

#include "platform/Wnd.h"
#include "platform/qt/Records.h"

CPaintDC::CPaintDC(CWnd* pWnd) {
    HWND hWnd = pWnd->GetSafeHwnd();
    HDC dc = CreateCompatibleDC(nullptr);
    dc->wnd = hWnd;
    dc->painter = hWnd->painter;
    dc->kind = dc->painter ? DcRecord::Paint : DcRecord::Reference;
    hWnd->invalid = QRegion();
    Attach(dc);
}

CPaintDC::~CPaintDC() = default;

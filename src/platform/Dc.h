#pragma once

#include "platform/GdiObject.h"
#include "platform/WinTypes.h"

class CWnd;

// A device context wrapper. It owns the context attached to it and deletes it when it is
// destroyed.
class CDC {
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL DeleteDC();
    HDC GetSafeHdc() const { return m_hDC; }

    // Selects the object and returns the one selected before (null when nothing changed).
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    static CGdiObject* SelectGdiObject(HDC hDC, HGDIOBJ hObject);

    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    int SetBkMode(int nBkMode);
    POINT MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    virtual BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount);

    HDC m_hDC = nullptr;
};

HDC CreateCompatibleDC(HDC hDC);
BOOL DeleteDC(HDC hDC);
HBITMAP CreateCompatibleBitmap(HDC hDC, int cx, int cy);
HGDIOBJ SelectObject(HDC hDC, HGDIOBJ hObject);
BOOL Ellipse(HDC hDC, int left, int top, int right, int bottom);
BOOL GetTextExtentPoint32A(HDC hDC, LPCSTR lpString, int c, LPSIZE lpSize);
// Where the context's drawing calls land: a call at (x, y) sets the bitmap's pixel at
// (x, y) + the origin; the previous origin in lpPoint when given. A picture the context
// records keeps the calls as made.
BOOL SetViewportOrgEx(HDC hDC, int x, int y, LPPOINT lpPoint);
// LOGPIXELSX and LOGPIXELSY: the pixels to an inch of the screen a paint context draws on,
// 96 at scale 1 and more on a screen of more pixels than the dialog's; 96 for any other.
int GetDeviceCaps(HDC hdc, int nIndex);
BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon);

// The largest bitmap the layer makes, in pixels (2^28, 1 GiB as a full 4-byte image, which a
// tiled bitmap needs only where it is drawn on); a larger request fails as an allocation would.
constexpr long long kMaxBitmapPixels = 1LL << 28;

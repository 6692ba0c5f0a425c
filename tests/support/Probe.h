/*
 * Reads the state behind window and GDI handles by following them to their Qt widgets, invalid
 * regions and images, so that tests can compare what was really laid out and painted. The helpers
 * read live records, so the window or GDI object must still exist; colours come back in Windows
 * order, whichever image type they are read from.
 */
#pragma once

// Access for tests to what stands behind the layer's handles.

#include "platform/Afx.h"
#include "platform/qt/GroupFrame.h"
#include "platform/qt/Records.h"

#include <QImage>
#include <QWidget>

#include <ostream>

inline void PrintTo(const RECT& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace probe {

inline QWidget* Widget(HWND hWnd) {
    return hWnd->widget;
}
inline QWidget* Widget(const CWnd& wnd) {
    return wnd.m_hWnd->widget;
}
template <class T> T* Widget(const CWnd& wnd, int nID) {
    // The cast gives null when the control's widget is of another class than T.
    return qobject_cast<T*>(wnd.GetDlgItem(nID)->m_hWnd->widget.data());
}
inline QString FrameTitle(const CWnd& wnd, int nID) {
    return dynamic_cast<CGroupFrame*>(wnd.GetDlgItem(nID)->m_hWnd->widget.data())->Title();
}
// A control's rectangle in its dialog's client coordinates.
inline RECT ClientRectOf(const CWnd& dlg, int nID) {
    RECT rc;
    dlg.GetDlgItem(nID)->GetWindowRect(&rc);
    dlg.ScreenToClient(&rc);
    return rc;
}
inline const CTiledImage& Image(HGDIOBJ hBitmap) {
    return hBitmap->image;
}
inline CTiledImage* Target(HDC hDC) {
    return hDC->Target();
}
inline QRect Invalid(HWND hWnd) {
    // One rectangle around the whole region: two separate dirty areas also take in the gap between
    // them.
    return hWnd->invalid.boundingRect();
}
inline void ClearInvalid(HWND hWnd) {
    hWnd->invalid = QRegion();
}
inline int LiveGdiObjects() {
    return GdiRecord::s_nLive;
}

// 0x00BBGGRR of a pixel.
inline COLORREF Pixel(const QImage& image, int x, int y) {
    // QRgb keeps red in the higher byte and COLORREF in the lowest, so 0xFF102030 becomes
    // 0x00302010; alpha is dropped.
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}
inline COLORREF Pixel(const CTiledImage& image, int x, int y) {
    const QRgb c = image.Pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// A memory context with a bitmap of its own, filled with one colour.
struct Canvas {
    CDC dc;
    CBitmap bitmap;
    Canvas(int cx, int cy, COLORREF crFill) {
        dc.Attach(CreateCompatibleDC(nullptr));
        bitmap.Attach(CreateCompatibleBitmap(dc.m_hDC, cx, cy));
        // The bitmap must be selected before the fill, or the colour would not land in it.
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, cx, cy, crFill);
    }
    const CTiledImage& Image() const { return *dc.m_hDC->Target(); }
    COLORREF At(int x, int y) const { return Pixel(Image(), x, y); }
};

} // namespace probe

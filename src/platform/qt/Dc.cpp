/*
 * Provides GDI-style device contexts whose drawing is rasterised into tiled bitmaps and shown
 * through a Qt painter. Shapes, fills, lines and text become a DrawCall that Apply draws into the
 * selected bitmap and, where the context keeps a record, notes there as well. BitBlt then copies
 * the bitmap into another one or onto the window being painted, and on a denser screen it can
 * replay the record instead. That works only while the record tells the whole picture, so code
 * that changes the pixels in another way must call Unrecorded.
 */
#include "platform/Dc.h"

#include "platform/Unsupported.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"
#include "raster/GlyphCache.h"
#include "raster/Raster.h"
#include "raster/ScaledReplay.h"

#include <QPainter>

#include <cmath>
#include <new>

namespace {

DcRecord* NewDc(DcRecord::Kind kind) {
    auto* dc = new DcRecord;
    dc->kind = kind;
    // Each slot gets a stock object at once, because SelectObject and the drawing calls read the
    // slots without a null check.
    for (auto k : {GdiRecord::Pen, GdiRecord::Brush, GdiRecord::Bitmap, GdiRecord::Font})
        dc->Selected(k) = StockDefault(k);
    return dc;
}

// Draws the call into the context's bitmap, and keeps it in the context's record of the
// picture when it keeps one. A context without a bitmap draws nothing.
void Apply(HDC hDC, const raster::DrawCall& logical) {
    CTiledImage* image = hDC ? hDC->Target() : nullptr;
    if (image == nullptr)
        return;
    const POINT o = hDC->origin;
    // The raster code is given no origin, so the call is shifted first: with the origin at (10,
    // 5), a line from (0, 0) starts at pixel (10, 5).
    const raster::DrawCall call = o.x == 0 && o.y == 0 ? logical : logical.Moved(o.x, o.y);
    raster::Draw(*image, call);
    if (CDrawnPicture* record = hDC->recording.get(); record != nullptr && hDC->bRecording) {
        // A fill over the whole bitmap hides all that was drawn before, so the record starts
        // afresh from its colour instead of growing with every new picture. On a 200 by 100 bitmap
        // a fill at (0, 0) of 200 by 100 counts; one starting at x 1 does not.
        const bool bWhole = call.kind == raster::DrawCall::Fill && call.a <= 0 && call.b <= 0 &&
                            call.a + call.c >= image->width() && call.b + call.d >= image->height();
        if (bWhole)
            record->Restart(call.pen);
        else
            record->Append(logical);
    }
}

// Pixels reached the context's bitmap without a drawing call.
void Unrecorded(HDC hDC) {
    if (hDC->recording)
        hDC->recording->Unrecorded();
}

} // namespace

HDC CreateCompatibleDC(HDC) {
    return NewDc(DcRecord::Memory);
}

BOOL DeleteDC(HDC hDC) {
    if (hDC == nullptr)
        return FALSE;
    // Objects still selected outlive the context. Their mark must go, or SelectObject would refuse
    // them ever after on account of a context that no longer exists.
    for (auto k : {GdiRecord::Pen, GdiRecord::Brush, GdiRecord::Bitmap, GdiRecord::Font})
        if (GdiRecord* obj = hDC->Selected(k); obj->selectedIn == hDC)
            obj->selectedIn = nullptr;
    delete hDC;
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC, int cx, int cy) {
    // The product is taken in 64 bits: 65536 by 65536 would overflow an int and could slip past
    // the limit.
    if (cx <= 0 || cy <= 0 || static_cast<long long>(cx) * cy > kMaxBitmapPixels)
        return nullptr;
    // The smart pointer frees the record if its image cannot be created; only a finished bitmap is
    // released to the caller.
    auto record = std::unique_ptr<GdiRecord>(new (std::nothrow) GdiRecord(GdiRecord::Bitmap));
    // A new bitmap's pixels are undefined until drawn; black, as a fresh full image's are.
    if (record == nullptr || !record->image.Create(cx, cy, 0xFF000000u))
        return nullptr;
    PackWhenIdle(record->image);
    return record.release();
}

HGDIOBJ SelectObject(HDC hDC, HGDIOBJ hObject) {
    if (hDC == nullptr || hObject == nullptr)
        return nullptr;
    if (hObject->kind == GdiRecord::Bitmap && hDC->kind != DcRecord::Memory)
        AfxUnsupported("SelectObject: a bitmap into a window's context");
    // An object of our own is selected into one context at a time, so that deleting it can
    // always leave that context with a default in its place.
    if (hObject->selectedIn && hObject->selectedIn != hDC)
        return nullptr;
    GdiRecord*& slot = hDC->Selected(hObject->kind);
    GdiRecord* previous = slot;
    // The object that leaves becomes free for other contexts. When the same object is selected
    // again, its mark is cleared here and set again below.
    if (previous->selectedIn == hDC)
        previous->selectedIn = nullptr;
    slot = hObject;
    if (hObject->kind == GdiRecord::Bitmap && previous != hObject)
        Unrecorded(hDC); // the record tells of the bitmap before
    // Stock objects are never marked, so any number of contexts can hold one at the same time.
    if (!hObject->stock)
        hObject->selectedIn = hDC;
    return previous;
}

BOOL Ellipse(HDC hDC, int left, int top, int right, int bottom) {
    if (hDC != nullptr)
        Apply(hDC, {raster::DrawCall::Ellipse, left, top, right, bottom, ToQRgb(hDC->pen->color),
                    ToQRgb(hDC->brush->color)});
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hDC, LPCSTR lpString, int c, LPSIZE lpSize) {
    const CGlyphCache& glyphs = *hDC->font->glyphs;
    *lpSize = SIZE{glyphs.Width(lpString, c), glyphs.Height()};
    return TRUE;
}

BOOL SetViewportOrgEx(HDC hDC, int x, int y, LPPOINT lpPoint) {
    if (hDC == nullptr)
        return FALSE;
    if (lpPoint != nullptr)
        *lpPoint = hDC->origin;
    hDC->origin = POINT{x, y};
    return TRUE;
}

int GetDeviceCaps(HDC hdc, int nIndex) {
    if (nIndex != LOGPIXELSX && nIndex != LOGPIXELSY)
        AfxUnsupported("GetDeviceCaps: only LOGPIXELSX and LOGPIXELSY");
    // Only a paint context with a live painter knows its screen; the others answer with the plain
    // 96.
    if (hdc == nullptr || hdc->kind != DcRecord::Paint || hdc->painter == nullptr ||
        hdc->painter->device() == nullptr)
        return 96;
    // A ratio of 1.25 gives 120 and one of 1.5 gives 144.
    return static_cast<int>(std::lround(96 * hdc->painter->device()->devicePixelRatioF()));
}

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
    if (rop != SRCCOPY)
        AfxUnsupported("BitBlt: only SRCCOPY");
    const CTiledImage* src = hdcSrc ? hdcSrc->Target() : nullptr;
    if (src == nullptr || hdc == nullptr)
        return FALSE;
    if (CTiledImage* dst = hdc->Target()) {
        raster::Copy(*dst, x, y, cx, cy, *src, x1, y1);
        Unrecorded(hdc);
        return TRUE;
    }
    if (hdc->kind != DcRecord::Paint || hdc->painter == nullptr)
        return FALSE;
    // Only the part of the block that lies inside the source, and that the paint is asked
    // for, is read.
    const QRect asked = hdc->wnd->paintRect.translated(x1 - x, y1 - y);
    // The asked rectangle has been moved into source coordinates, and the result is moved back for
    // drawing. With x 20 and x1 5, a paint starting at 30 reads the source from 15, and 20 + 15 -
    // 5 puts it at 30 again.
    const QRect block = QRect(x1, y1, cx, cy) & src->rect() & asked;
    if (!block.isEmpty()) {
        QPainter& painter = *hdc->painter;
        const QPoint to(x + block.x() - x1, y + block.y() - y1);
        const CDrawnPicture* record = hdcSrc->recording.get();
        if (painter.device()->devicePixelRatioF() > 1 && record && record->Complete()) {
            // A screen of more pixels than the bitmap's: the same picture drawn at them.
            raster::ShowScaled(painter, *record, QPointF(x - x1, y - y1), 1.0,
                               QRect(to, block.size()));
        } else {
            // At a ratio of 1, or without a complete record, the bitmap's own pixels are shown.
            src->Paint(painter, to, block);
        }
        // PaintClient fills whatever is missing from this region with the window colour, so a
        // block left out of it would be painted over.
        hdc->wnd->painted += QRect(to, block.size());
    }
    return TRUE;
}

BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon) {
    if (hDC == nullptr || hIcon == nullptr)
        return FALSE;
    if (CTiledImage* dst = hDC->Target()) {
        raster::Copy(*dst, x, y, hIcon->big.width(), hIcon->big.height(), hIcon->big, 0, 0);
        Unrecorded(hDC);
    } else if (hDC->kind == DcRecord::Paint && hDC->painter) {
        hDC->painter->drawImage(QPoint(x, y), hIcon->big);
        hDC->wnd->painted += QRect(QPoint(x, y), hIcon->big.size());
    }
    return TRUE;
}

// The wrapper owns its handle: one that must outlive it has to be detached first.
CDC::~CDC() {
    DeleteDC();
}

BOOL CDC::Attach(HDC hDC) {
    if (hDC == nullptr)
        return FALSE;
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach() {
    HDC h = m_hDC;
    m_hDC = nullptr;
    return h;
}

BOOL CDC::DeleteDC() {
    // Detaching first leaves the member null, so a second call returns FALSE and the destructor
    // deletes nothing twice.
    return m_hDC ? ::DeleteDC(Detach()) : FALSE;
}

CGdiObject* CDC::SelectGdiObject(HDC hDC, HGDIOBJ hObject) {
    return CGdiObject::FromHandle(::SelectObject(hDC, hObject));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return SelectGdiObject(m_hDC, pObject ? pObject->m_hObject : nullptr);
}

CPen* CDC::SelectObject(CPen* pPen) {
    // The cast to the base class picks the general overload; without it this method would call
    // itself.
    return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pPen)));
}

CBrush* CDC::SelectObject(CBrush* pBrush) {
    return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(pBrush)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(pBitmap)));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    Apply(m_hDC, {raster::DrawCall::Fill, x, y, cx, cy, ToQRgb(clr), 0});
}

int CDC::SetBkMode(int nBkMode) {
    const int old = m_hDC->bkMode;
    m_hDC->bkMode = nBkMode;
    return old;
}

POINT CDC::MoveTo(int x, int y) {
    const POINT old = m_hDC->pos;
    m_hDC->pos = POINT{x, y};
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    Apply(m_hDC,
          {raster::DrawCall::Line, m_hDC->pos.x, m_hDC->pos.y, x, y, ToQRgb(m_hDC->pen->color), 0});
    // The position moves to the line's end, so calls in a row draw a connected path, and it moves
    // even when there is no bitmap to draw on.
    m_hDC->pos = POINT{x, y};
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount) {
    if (m_hDC->Target() == nullptr)
        return TRUE;
    const CGlyphCache& glyphs = *m_hDC->font->glyphs;
    // The opaque background goes down before the text, which it would otherwise cover.
    if (m_hDC->bkMode == OPAQUE)
        Apply(m_hDC, {raster::DrawCall::Fill, x, y, glyphs.Width(lpszString, nCount),
                      glyphs.Height(), ToQRgb(m_hDC->bkColor), 0});
    Apply(m_hDC, {raster::DrawCall::Text, x, y, 0, nCount, ToQRgb(m_hDC->textColor), 0, lpszString,
                  &glyphs});
    return TRUE;
}

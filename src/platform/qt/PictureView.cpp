#include "platform/PictureView.h"

#include "platform/qt/Records.h"
#include "raster/PictureIndex.h"
#include "raster/ScaledReplay.h"

#include <QPainter>

BOOL GetPictureRect(HDC hDC, int nMargin, RECT* pRect) {
    const CTiledImage* bitmap = hDC ? hDC->Target() : nullptr;
    if (bitmap == nullptr || pRect == nullptr)
        return FALSE;
    const CDrawnPicture* record = hDC->recording.get();
    QRect r = record && record->Complete() ? record->Index().Extent() : bitmap->rect();
    if (r.isEmpty())
        r = QRect(0, 0, 1, 1);
    r.adjust(-nMargin, -nMargin, nMargin, nMargin);
    *pRect = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    return TRUE;
}

BOOL PlayPicture(HDC hdc, const RECT& rc, HDC hdcSrc, double xOrigin, double yOrigin,
                 double dZoom) {
    const CTiledImage* bitmap = hdcSrc ? hdcSrc->Target() : nullptr;
    if (bitmap == nullptr || hdc == nullptr || hdc->kind != DcRecord::Paint ||
        hdc->painter == nullptr || !(dZoom > 0))
        return FALSE;
    QPainter& painter = *hdc->painter;
    const QRect target(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1));
    if (target.isEmpty())
        return TRUE;
    const CDrawnPicture* record = hdcSrc->recording.get();
    const QPointF origin(xOrigin, yOrigin);
    if (record && record->Complete()) {
        painter.fillRect(target, QColor::fromRgb(record->Background()));
        raster::DrawScaled(painter, *record, origin, dZoom, target);
    } else {
        painter.fillRect(target, QColor::fromRgb(bitmap->Pixel(0, 0)));
        painter.save();
        painter.setClipRect(target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(origin, QSizeF(bitmap->size()) * dZoom), bitmap->copy());
        painter.restore();
    }
    hdc->wnd->painted += target;
    return TRUE;
}

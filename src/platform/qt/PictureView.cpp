#include "platform/PictureView.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"
#include "raster/ScaledReplay.h"

#include <QPainter>

BOOL PlayPicture(HDC hdc, const RECT& rc, HDC hdcSrc, double xOrigin, double yOrigin,
                 double dZoom) {
    const CTiledImage* bitmap = hdcSrc ? hdcSrc->Target() : nullptr;
    if (bitmap == nullptr || hdc == nullptr || hdc->kind != DcRecord::Paint ||
        hdc->painter == nullptr || !(dZoom > 0))
        return FALSE;
    QPainter& painter = *hdc->painter;
    const QRect target = ToQRect(rc);
    if (target.isEmpty())
        return TRUE;
    const CDrawnPicture* record = hdcSrc->recording.get();
    const QPointF origin(xOrigin, yOrigin);
    if (record && record->Complete()) {
        raster::ShowScaled(painter, *record, origin, dZoom, target);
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

/*
 * Shows a memory context's picture inside a window during its paint message. A complete record is
 * replayed, pixel for pixel when the view is unscaled and on whole pixels, otherwise through the
 * scaled drawing; without one the bitmap is stretched instead. Whichever way is taken, the target
 * joins the window's painted region.
 */
#include "platform/PictureView.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"
#include "raster/DrawnPicture.h"
#include "raster/ScaledReplay.h"

#include <QImage>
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
    // An origin of (-12, 0) at zoom 1 qualifies; (-12.5, 0) does not, since rounding changes it,
    // nor does a device pixel ratio of 2, where one image pixel would cover four.
    const bool bPixels = dZoom == 1.0 && origin == QPointF(origin.toPoint()) &&
                         painter.device()->devicePixelRatioF() == 1.0;
    if (record && record->Complete() && bPixels) {
        // Only the part the paint is asked for is drawn.
        const QRect part = target & hdc->wnd->paintRect;
        if (!part.isEmpty()) {
            QImage pixels(part.size(), QImage::Format_RGB32);
            pixels.fill(record->Background());
            record->ReplayPart(pixels, origin.toPoint() - part.topLeft());
            painter.drawImage(part.topLeft(), pixels);
        }
    } else if (record && record->Complete()) {
        raster::ShowScaled(painter, *record, origin, dZoom, target);
    } else {
        // The bitmap's corner pixel colours whatever the stretched image leaves uncovered.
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

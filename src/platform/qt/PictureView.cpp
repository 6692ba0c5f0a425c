#include "platform/PictureView.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"
#include "raster/DrawnPicture.h"
#include "raster/ScaledReplay.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

// The rows of a band of the view drawn from the record at once.
constexpr int kBandRows = 32;

} // namespace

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
    const bool bPixels = dZoom == 1.0 && origin == QPointF(origin.toPoint()) &&
                         painter.device()->devicePixelRatioF() == 1.0;
    if (record && record->Complete() && bPixels) {
        // Only the part the paint is asked for is drawn, a band of rows at a time, so that
        // the paint holds a few rows' pixels rather than an image of the whole view.
        const QRect part = target & hdc->wnd->paintRect;
        for (int y = part.top(); y <= part.bottom(); y += kBandRows) {
            const QRect band(part.left(), y, part.width(),
                             std::min(kBandRows, part.bottom() + 1 - y));
            QImage pixels(band.size(), QImage::Format_RGB32);
            pixels.fill(record->Background());
            record->ReplayPart(pixels, origin.toPoint() - band.topLeft());
            painter.drawImage(band.topLeft(), pixels);
        }
    } else if (record && record->Complete()) {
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

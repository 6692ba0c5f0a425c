#include "platform/PictureExport.h"

#include "platform/Cp1251.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"
#include "raster/Raster.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// The part of the plane the picture covers, and how it is drawn there.
struct Frame {
    QRect rect;
    QRgb background;
};

Frame FrameOf(GdiRecord& bitmap, int nMargin) {
    const CDrawnPicture& drawn = *bitmap.drawn;
    QRect extent = drawn.Complete() ? drawn.Extent() : bitmap.image.rect();
    if (extent.isEmpty())
        extent = QRect(0, 0, 1, 1);
    return Frame{extent.adjusted(-nMargin, -nMargin, nMargin, nMargin), drawn.Background()};
}

std::string TooLarge(const QRect& rect) {
    return std::string(CP1251("рисунок слишком велик для PNG: ")) + std::to_string(rect.width()) +
           " x " + std::to_string(rect.height()) +
           CP1251(" точек, а можно не больше 32767 по каждой стороне и 1 ГиБ всего; "
                  "сохраните его как SVG");
}

// The picture as pixels, or a null image with the reason.
QImage Render(GdiRecord& bitmap, int nMargin, std::string* pError) {
    const Frame frame = FrameOf(bitmap, nMargin);
    const QRect& r = frame.rect;
    if (r.width() > kMaxPngSide || r.height() > kMaxPngSide ||
        static_cast<long long>(r.width()) * r.height() * 4 > kMaxPngBytes) {
        *pError = TooLarge(r);
        return QImage();
    }
    QImage image(r.size(), QImage::Format_RGB32);
    if (image.isNull()) {
        *pError = CP1251("не хватает памяти для рисунка");
        return image;
    }
    image.fill(frame.background);
    if (bitmap.drawn->Complete())
        bitmap.drawn->Replay(image, -r.topLeft());
    else
        raster::Copy(image, -r.x(), -r.y(), bitmap.image.width(), bitmap.image.height(),
                     bitmap.image.copy(), 0, 0);
    return image;
}

bool WriteSvg(GdiRecord& bitmap, int nMargin, QIODevice& device) {
    const Frame frame = FrameOf(bitmap, nMargin);
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(frame.rect.size());
    svg.setViewBox(QRect(QPoint(0, 0), frame.rect.size()));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.fillRect(QRect(QPoint(0, 0), frame.rect.size()), QColor(frame.background));
    if (bitmap.drawn->Complete())
        bitmap.drawn->Replay(painter, -frame.rect.topLeft());
    else
        bitmap.image.Paint(painter, QPoint(0, 0), frame.rect);
    return painter.end();
}

bool Usable(HBITMAP hBitmap, std::string* pError) {
    if (hBitmap != nullptr && hBitmap->kind == GdiRecord::Bitmap && hBitmap->drawn)
        return true;
    *pError = CP1251("рисунка нет");
    return false;
}

} // namespace

bool PictureFormatOf(const char* pszPath, PictureFormat* pFormat) {
    const QString path = QString::fromLocal8Bit(pszPath);
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        *pFormat = PictureFormat::Png;
    else if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        *pFormat = PictureFormat::Svg;
    else
        return false;
    return true;
}

BOOL SavePictureFile(HBITMAP hBitmap, int nMargin, const char* pszPath, PictureFormat format,
                     std::string* pError) {
    if (!Usable(hBitmap, pError))
        return FALSE;
    QImage image;
    if (format == PictureFormat::Png && (image = Render(*hBitmap, nMargin, pError)).isNull())
        return FALSE;
    // The whole file is made in memory first, so that what reaches the disk can be checked
    // against it: a buffered write that the disk cuts short (a full disk, a size limit) is
    // not always reported as an error when the buffer is flushed.
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        const bool bMade = format == PictureFormat::Png ? image.save(&buffer, "PNG")
                                                        : WriteSvg(*hBitmap, nMargin, buffer);
        if (!bMade) {
            *pError = CP1251("не удалось составить рисунок");
            return FALSE;
        }
    }
    QSaveFile file(QString::fromLocal8Bit(pszPath));
    if (!file.open(QIODevice::WriteOnly)) {
        *pError = ToAnsi(file.errorString());
        return FALSE;
    }
    const bool bWritten =
        file.write(data) == data.size() && file.flush() && file.size() == data.size();
    if (!bWritten || !file.commit()) {
        *pError = file.error() != QFileDevice::NoError
                      ? ToAnsi(file.errorString())
                      : std::string(CP1251("файл записан не полностью (нет места на диске?)"));
        file.cancelWriting();
        return FALSE;
    }
    return TRUE;
}

BOOL CopyPictureToClipboard(HBITMAP hBitmap, int nMargin, std::string* pError) {
    if (!Usable(hBitmap, pError))
        return FALSE;
    const QImage image = Render(*hBitmap, nMargin, pError);
    if (image.isNull())
        return FALSE;
    QGuiApplication::clipboard()->setImage(image);
    return TRUE;
}

#include "platform/PictureExport.h"

#include "platform/qt/DescriptorDevice.h"
#include "platform/qt/PictureRender.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"
#include "platform/qt/SvgWriter.h"
#include "raster/Raster.h"
#include "raster/ScaledReplay.h"
#include "text/Cp1251.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

// A format's writer: the picture of a context, cropped, into a device.
// A view of a picture: its size, where the picture's point (0, 0) lies in it, and how many of
// its pixels a pixel of the picture takes.
struct ViewShown {
    QSize size;
    QPointF origin;
    double k;
};

struct PictureWriter {
    // Whether the picture can be written at all, asked before any file is opened; null: yes.
    bool (*fits)(const DcRecord& dc, int nMargin, double dScale, WriteError* pError);
    bool (*write)(const DcRecord& dc, int nMargin, double dScale, const QString& title,
                  QIODevice& device, WriteError* pError);
    bool bScales; // whether it draws the picture at a scale other than 1
    // What a view shows of the picture.
    bool (*writeView)(const DcRecord& dc, const ViewShown& view, const QString& title,
                      QIODevice& device, WriteError* pError);
};

namespace {

// The part of the plane the picture covers, and the colour it lies on.
struct Crop {
    QRect rect;
    QRgb background;
};

// The record of the context's picture, when it holds the whole picture.
const CDrawnPicture* CompleteRecord(const DcRecord& dc) {
    return dc.recording && dc.recording->Complete() ? dc.recording.get() : nullptr;
}

Crop CropOf(const DcRecord& dc, int nMargin) {
    const CDrawnPicture* record = CompleteRecord(dc);
    QRect extent = record ? record->Extent() : dc.Target()->rect();
    if (extent.isEmpty())
        extent = QRect(0, 0, 1, 1);
    // The colour of the last whole fill; without a record, the bitmap's corner.
    const QRgb background = dc.recording ? dc.recording->Background() : dc.Target()->Pixel(0, 0);
    return Crop{extent.adjusted(-nMargin, -nMargin, nMargin, nMargin), background};
}

// A side of the image of a picture at the scale: every pixel its shapes reach.
double ScaledSide(int nSide, double dScale) {
    return std::ceil(nSide * dScale - 1e-9);
}

// The least scale of two significant digits at which both sides are a pixel at least.
double SmallestScale(const QRect& r) {
    const double dLeast = 1.0 / std::min(r.width(), r.height());
    const double dStep = std::pow(10.0, std::floor(std::log10(dLeast)) - 1);
    double dScale = std::ceil(dLeast / dStep - 1e-9) * dStep;
    while (std::min(r.width(), r.height()) * dScale < 1)
        dScale += dStep;
    return dScale;
}

bool Fits(const DcRecord& dc, int nMargin, double dScale, WriteError* pError) {
    const QRect r = CropOf(dc, nMargin).rect;
    if (!r.isEmpty() && (r.width() * dScale < 1 || r.height() * dScale < 1)) {
        *pError = WriteError{WriteError::TooSmall};
        pError->dSmallestScale = SmallestScale(r);
        return false;
    }
    const double w = ScaledSide(r.width(), dScale), h = ScaledSide(r.height(), dScale);
    if (w <= kMaxPngSide && h <= kMaxPngSide && w * h * 4 <= kMaxPngBytes)
        return true;
    *pError =
        WriteError{WriteError::TooLarge, 0, static_cast<long long>(w), static_cast<long long>(h)};
    return false;
}

// The picture as pixels, or a null image with the reason.
// At scale 1 exactly the bitmap's pixels; at any other, the shapes drawn at that size.
QImage Render(const DcRecord& dc, int nMargin, double dScale, WriteError* pError) {
    if (!Fits(dc, nMargin, dScale, pError))
        return QImage();
    const Crop crop = CropOf(dc, nMargin);
    const QRect& r = crop.rect;
    QImage image(static_cast<int>(ScaledSide(r.width(), dScale)),
                 static_cast<int>(ScaledSide(r.height(), dScale)), QImage::Format_RGB32);
    if (image.isNull()) {
        pError->kind = WriteError::NoMemory;
        return image;
    }
    image.fill(crop.background);
    const CDrawnPicture* record = CompleteRecord(dc);
    if (record && dScale != 1) {
        QPainter painter(&image);
        record->ReplayScaled(painter, -r.topLeft(), dScale);
    } else if (record) {
        record->Replay(image, -r.topLeft());
    } else if (dScale != 1) {
        const CTiledImage& bitmap = *dc.Target();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(-r.topLeft()) * dScale, QSizeF(bitmap.size()) * dScale),
                          bitmap.copy());
    } else {
        const CTiledImage& bitmap = *dc.Target();
        raster::Copy(image, -r.x(), -r.y(), bitmap.width(), bitmap.height(), bitmap.copy(), 0, 0);
    }
    return image;
}

bool WritePng(const DcRecord& dc, int nMargin, double dScale, const QString& title,
              QIODevice& device, WriteError* pError) {
    QImage image = Render(dc, nMargin, dScale, pError);
    if (image.isNull())
        return false;
    if (dc.bClearBackground) {
        // The background's colour, wherever it is, becomes transparent.
        const QRgb background = CropOf(dc, nMargin).background;
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (row[x] == background)
                    row[x] = 0;
        }
    }
    image.setText(QStringLiteral("Title"), title);
    return image.save(&device, "PNG");
}

bool WriteSvg(const DcRecord& dc, int nMargin, double, const QString& title, QIODevice& device,
              WriteError*) {
    const Crop crop = CropOf(dc, nMargin);
    return WriteSvgPicture(CompleteRecord(dc), *dc.Target(), crop.rect, crop.background,
                           dc.bClearBackground, title, device);
}

// The view as the screen shows it: at 1 the bitmap's own pixels (and beyond its edges
// those a larger bitmap would hold), else the picture's shapes
// at the view's scale, as the zoomed view draws them.
bool WritePngView(const DcRecord& dc, const ViewShown& view, const QString& title,
                  QIODevice& device, WriteError* pError) {
    QImage image(view.size, QImage::Format_RGB32);
    if (image.isNull()) {
        pError->kind = WriteError::NoMemory;
        return false;
    }
    const CDrawnPicture* record = CompleteRecord(dc);
    const CTiledImage& bitmap = *dc.Target();
    image.fill(record ? record->Background() : bitmap.Pixel(0, 0));
    if (view.k == 1.0 && view.origin == view.origin.toPoint() && record != nullptr) {
        record->ReplayPart(image, view.origin.toPoint()); // beyond the bitmap's edges too
    } else if (view.k == 1.0 && view.origin == view.origin.toPoint()) {
        const QPoint at = view.origin.toPoint();
        raster::Copy(image, at.x(), at.y(), bitmap.width(), bitmap.height(), bitmap.copy(), 0, 0);
    } else if (record != nullptr) {
        QPainter painter(&image);
        raster::ShowScaled(painter, *record, view.origin, view.k, QRectF(image.rect()));
    } else {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(view.origin, QSizeF(bitmap.size()) * view.k), bitmap.copy());
    }
    image.setText(QStringLiteral("Title"), title);
    return image.save(&device, "PNG");
}

bool WriteSvgView(const DcRecord& dc, const ViewShown& view, const QString& title,
                  QIODevice& device, WriteError* pError) {
    const CDrawnPicture* record = CompleteRecord(dc);
    if (record == nullptr) {
        pError->kind = WriteError::NoPicture;
        return false;
    }
    return WriteSvgView(*record, view.size, view.origin, view.k, record->Background(), title,
                        device);
}

} // namespace

QImage RenderPicture(const DcRecord& dc, int nMargin, double dScale, WriteError* pError) {
    return Render(dc, nMargin, dScale, pError);
}

QSize PictureSize(const DcRecord& dc, int nMargin) {
    return CropOf(dc, nMargin).rect.size();
}

namespace {

const PictureWriter kPngWriter{Fits, WritePng, true, WritePngView};
const PictureWriter kSvgWriter{nullptr, WriteSvg, false, WriteSvgView}; // scales by itself

// The formats: a new one is a row here and a writer above.
const PictureFormat kFormats[] = {
    {"png", AFX_TRANSLATE_NOOP("Picture", "Рисунок PNG"), &kPngWriter},
    {"svg", AFX_TRANSLATE_NOOP("Picture", "Рисунок SVG"), &kSvgWriter},
};

bool Usable(HDC hDC, WriteError* pError) {
    if (hDC != nullptr && hDC->Target() != nullptr)
        return true;
    pError->kind = WriteError::NoPicture;
    return false;
}

} // namespace

std::span<const PictureFormat> PictureFormats() {
    return kFormats;
}

const PictureFormat* PictureFormatOf(const char* pszPath) {
    const QString path = QString::fromLocal8Bit(pszPath);
    for (const PictureFormat& format : kFormats)
        if (path.endsWith(u'.' + QLatin1String(format.pszExtension), Qt::CaseInsensitive))
            return &format;
    return nullptr;
}

BOOL RecordPicture(HDC hDC, BOOL bRecord) {
    if (hDC == nullptr || hDC->kind != DcRecord::Memory)
        return FALSE;
    // The record's room is kept for the next time it records.
    if (hDC->recording == nullptr)
        hDC->recording = std::make_unique<CDrawnPicture>();
    // What the bitmap holds already was drawn before the record began, or after it ended.
    hDC->recording->Unrecorded();
    hDC->bRecording = bRecord != FALSE;
    return TRUE;
}

BOOL SetPictureBackground(HDC hDC, COLORREF crBack) {
    if (hDC == nullptr || !hDC->recording)
        return FALSE;
    hDC->recording->ShowOn(crBack == CLR_INVALID ? std::nullopt
                                                 : std::optional<QRgb>(ToQRgb(crBack)));
    return TRUE;
}

BOOL SetPictureBackgroundClear(HDC hDC, BOOL bClear) {
    if (hDC == nullptr || hDC->kind != DcRecord::Memory)
        return FALSE;
    hDC->bClearBackground = bClear != FALSE;
    return TRUE;
}

BOOL GetPictureRect(HDC hDC, int nMargin, RECT* pRect) {
    if (hDC == nullptr || hDC->Target() == nullptr || pRect == nullptr)
        return FALSE;
    *pRect = FromQRect(CropOf(*hDC, nMargin).rect);
    return TRUE;
}

BOOL PictureFormatScales(const PictureFormat& format) {
    return format.pWriter->bScales;
}

namespace {

// Writes a file as CSafeFile chooses and replaces it, with what write puts into it.
template <class Write> BOOL WritePictureFile(const char* pszPath, WriteError* pError, Write write) {
    // A stop asked for before this point is kept: the write then fails with Stopped.
    CSafeFile file;
    if (!file.Open(pszPath, pError))
        return FALSE;
    // Written as it is made; every write is checked, so a disk that takes less than it was
    // given (full, or a size limit) is an error.
    CDescriptorDevice device(file.Descriptor());
    if (!write(device)) {
        if (device.Error().kind != WriteError::None)
            *pError = device.Error();
        else if (pError->kind == WriteError::None)
            pError->kind = WriteError::Write;
        return FALSE; // the file cancels itself
    }
    return file.Commit(pError);
}

} // namespace

BOOL SavePictureFile(HDC hDC, int nMargin, const char* pszPath, const PictureFormat& format,
                     LPCSTR pszTitle, WriteError* pError, double dScale) {
    *pError = WriteError{};
    if (!Usable(hDC, pError))
        return FALSE;
    if (!format.pWriter->bScales)
        dScale = 1;
    if (!(dScale > 0)) {
        pError->kind = WriteError::NoPicture;
        return FALSE;
    }
    if (format.pWriter->fits && !format.pWriter->fits(*hDC, nMargin, dScale, pError))
        return FALSE;
    return WritePictureFile(pszPath, pError, [&](QIODevice& device) {
        return format.pWriter->write(*hDC, nMargin, dScale, FromAnsi(pszTitle), device, pError);
    });
}

double PngFittingScale(HDC hDC, int nMargin, SIZE* pSize, double dAtMost) {
    WriteError error;
    if (!Usable(hDC, &error))
        return dAtMost;
    const QRect r = CropOf(*hDC, nMargin).rect;
    double dScale = dAtMost;
    if (!Fits(*hDC, nMargin, dAtMost, &error)) {
        // The bound each limit sets, rounded down to two significant digits.
        const double w = r.width(), h = r.height();
        const double dBound = std::min(
            {dAtMost, kMaxPngSide / w, kMaxPngSide / h, std::sqrt(kMaxPngBytes / 4.0 / (w * h))});
        const double dStep = std::pow(10.0, std::floor(std::log10(dBound)) - 1);
        dScale = dStep;
        for (double n = std::floor(dBound / dStep); n >= 1; --n)
            if (Fits(*hDC, nMargin, n * dStep, &error)) {
                dScale = n * dStep;
                break;
            }
    }
    if (pSize != nullptr)
        *pSize = SIZE{static_cast<LONG>(ScaledSide(r.width(), dScale)),
                      static_cast<LONG>(ScaledSide(r.height(), dScale))};
    return dScale;
}

BOOL SaveViewFile(HDC hDC, int cx, int cy, double xOrigin, double yOrigin, double dZoom,
                  const char* pszPath, const PictureFormat& format, LPCSTR pszTitle,
                  WriteError* pError) {
    *pError = WriteError{};
    if (!Usable(hDC, pError))
        return FALSE;
    if (cx <= 0 || cy <= 0 || !(dZoom > 0)) {
        pError->kind = WriteError::NoPicture;
        return FALSE;
    }
    const ViewShown view{QSize(cx, cy), QPointF(xOrigin, yOrigin), dZoom};
    return WritePictureFile(pszPath, pError, [&](QIODevice& device) {
        return format.pWriter->writeView(*hDC, view, FromAnsi(pszTitle), device, pError);
    });
}

BOOL CopyPictureToClipboard(HDC hDC, int nMargin, WriteError* pError) {
    *pError = WriteError{};
    if (!Usable(hDC, pError))
        return FALSE;
    const QImage image = Render(*hDC, nMargin, 1, pError);
    if (image.isNull())
        return FALSE;
    QGuiApplication::clipboard()->setImage(image);
    return TRUE;
}

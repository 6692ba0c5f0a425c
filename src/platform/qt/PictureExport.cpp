#include "platform/PictureExport.h"

#include "platform/Cp1251.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"
#include "platform/qt/SvgWriter.h"
#include "raster/Raster.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSaveFile>

// A format's writer: the picture of a context, cropped, into a device.
struct PictureWriter {
    bool (*write)(const DcRecord& dc, int nMargin, const QString& title, QIODevice& device,
                  std::string* pError);
};

namespace {

// The largest PNG picture: a side of 32767 pixels and 1 GiB of pixels. An SVG has no limit.
constexpr int kMaxPngSide = 32767;
constexpr long long kMaxPngBytes = 1LL << 30;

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

std::string TooLarge(const QRect& rect) {
    return std::string(CP1251("рисунок слишком велик для PNG: ")) + std::to_string(rect.width()) +
           " x " + std::to_string(rect.height()) +
           CP1251(" точек, а можно не больше 32767 по каждой стороне и 1 ГиБ всего; "
                  "сохраните его как SVG");
}

// The picture as pixels, or a null image with the reason.
QImage Render(const DcRecord& dc, int nMargin, std::string* pError) {
    const Crop crop = CropOf(dc, nMargin);
    const QRect& r = crop.rect;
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
    image.fill(crop.background);
    if (const CDrawnPicture* record = CompleteRecord(dc)) {
        record->Replay(image, -r.topLeft());
    } else {
        const CTiledImage& bitmap = *dc.Target();
        raster::Copy(image, -r.x(), -r.y(), bitmap.width(), bitmap.height(), bitmap.copy(), 0, 0);
    }
    return image;
}

bool WritePng(const DcRecord& dc, int nMargin, const QString& title, QIODevice& device,
              std::string* pError) {
    QImage image = Render(dc, nMargin, pError);
    if (image.isNull())
        return false;
    image.setText(QStringLiteral("Title"), title);
    return image.save(&device, "PNG");
}

bool WriteSvg(const DcRecord& dc, int nMargin, const QString& title, QIODevice& device,
              std::string*) {
    const Crop crop = CropOf(dc, nMargin);
    return WriteSvgPicture(CompleteRecord(dc), *dc.Target(), crop.rect, crop.background, title,
                           device);
}

const PictureWriter kPngWriter{WritePng};
const PictureWriter kSvgWriter{WriteSvg};

// The formats: a new one is a row here and a writer above.
const PictureFormat kFormats[] = {
    {"png", CP1251("Рисунок PNG"), &kPngWriter},
    {"svg", CP1251("Рисунок SVG"), &kSvgWriter},
};

bool Usable(HDC hDC, std::string* pError) {
    if (hDC != nullptr && hDC->Target() != nullptr)
        return true;
    *pError = CP1251("рисунка нет");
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

BOOL RecordPicture(HDC hDC) {
    if (hDC == nullptr || hDC->kind != DcRecord::Memory)
        return FALSE;
    hDC->recording = std::make_unique<CDrawnPicture>();
    // What the bitmap holds already was drawn before the record began.
    hDC->recording->Unrecorded();
    return TRUE;
}

BOOL SavePictureFile(HDC hDC, int nMargin, const char* pszPath, const PictureFormat& format,
                     LPCSTR pszTitle, std::string* pError) {
    if (!Usable(hDC, pError))
        return FALSE;
    QSaveFile file(QString::fromLocal8Bit(pszPath));
    if (!file.open(QIODevice::WriteOnly)) {
        *pError = ToAnsi(file.errorString());
        return FALSE;
    }
    // Written as it is made. A buffered write that the disk cuts short (a full disk, a size
    // limit) is not always reported as an error, so what reached the file is checked against
    // what was written.
    std::string strReason;
    if (!format.pWriter->write(*hDC, nMargin, FromAnsi(pszTitle), file, &strReason)) {
        *pError = file.error() != QFileDevice::NoError ? ToAnsi(file.errorString())
                  : !strReason.empty()                 ? strReason
                                       : std::string(CP1251("не удалось составить рисунок"));
        file.cancelWriting();
        return FALSE;
    }
    const bool bWritten = file.flush() && file.size() == file.pos();
    if (!bWritten || !file.commit()) {
        *pError = file.error() != QFileDevice::NoError
                      ? ToAnsi(file.errorString())
                      : std::string(CP1251("файл записан не полностью (нет места на диске?)"));
        file.cancelWriting();
        return FALSE;
    }
    return TRUE;
}

BOOL CopyPictureToClipboard(HDC hDC, int nMargin, std::string* pError) {
    if (!Usable(hDC, pError))
        return FALSE;
    const QImage image = Render(*hDC, nMargin, pError);
    if (image.isNull())
        return FALSE;
    QGuiApplication::clipboard()->setImage(image);
    return TRUE;
}

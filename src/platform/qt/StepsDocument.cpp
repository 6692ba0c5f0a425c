/*
 * Writes a PDF with one page per step: a heading, the context's picture on the left and a listing
 * on the right. Open sets up a chain in which the painter draws on the PDF writer, the writer
 * feeds a device, and the device writes to the file. AddPage may then be called any number of
 * times, and Close finishes the chain from the painter down and commits the file. If Close is not
 * reached or fails before the commit, the file is given up.
 */
#include "platform/StepsDocument.h"

#include "platform/qt/DescriptorDevice.h"
#include "platform/qt/PictureRender.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <optional>

namespace {

// The page in points of 1/96 inch, A4 landscape: 1123 by 794.
constexpr int kResolution = 96;
// Kept clear on all four sides: a page of 1123 by 794 leaves 1043 by 714 to draw in.
constexpr int kMargin = 40;
// The side of the most pixels a page's picture is drawn from: enough for print, little for
// a tree of a million keys.
constexpr int kMostPixels = 4000;

} // namespace

// Each member uses the one above it. Members are destroyed from the last to the first, so this
// order must stay: the painter goes before its writer, and the writer before its device and file.
struct CStepsDocument::Writing {
    CSafeFile file;
    std::optional<CDescriptorDevice> device;
    std::optional<QPdfWriter> writer;
    std::optional<QPainter> painter;
    bool bFirst = true;
};

CStepsDocument::CStepsDocument() = default;
CStepsDocument::~CStepsDocument() {
    if (m_pWriting != nullptr && m_pWriting->painter)
        m_pWriting->painter->end();
    // The file cancels itself unless it was committed.
}

BOOL CStepsDocument::Open(const char* pszPath, LPCSTR pszTitle, WriteError* pError) {
    *pError = WriteError{};
    // Held locally until all is set up, so a failed Open leaves m_pWriting as it was.
    auto writing = std::make_unique<Writing>();
    if (!writing->file.Open(pszPath, pError))
        return FALSE;
    writing->device.emplace(writing->file.Descriptor());
    writing->device->open(QIODevice::WriteOnly);
    writing->writer.emplace(&*writing->device);
    QPdfWriter& writer = *writing->writer;
    writer.setResolution(kResolution);
    // The sheet has no margins of its own; AddPage takes kMargin off instead. The layout must be
    // set before the painter starts the first page.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(FromAnsi(pszTitle));
    writer.setCreator(QStringLiteral("treeview"));
    m_pWriting = std::move(writing);
    return TRUE;
}

BOOL CStepsDocument::AddPage(HDC hDC, int nMargin, LPCSTR pszHeading,
                             const std::vector<std::string>& listing, int nLit,
                             WriteError* pError) {
    *pError = WriteError{};
    if (m_pWriting == nullptr || hDC == nullptr || hDC->Target() == nullptr) {
        pError->kind = WriteError::NoPicture;
        return FALSE;
    }
    Writing& w = *m_pWriting;
    const QSize size = PictureSize(*hDC, nMargin);
    // Shrinks only, never enlarges: 8000 by 2000 gives 0.5 and a picture of 4000 by 1000. The 1 in
    // the list keeps an empty size from dividing by zero.
    const double dScale =
        std::min(1.0, double(kMostPixels) / std::max({size.width(), size.height(), 1}));
    // Rendered before a page is begun, so a failure here leaves no blank page behind.
    const QImage picture = RenderPicture(*hDC, nMargin, dScale, pError);
    if (picture.isNull())
        return FALSE;
    // Beginning the painter opens the first page by itself; newPage there would leave an empty one
    // in front. The same painter then serves all pages.
    if (w.bFirst) {
        w.painter.emplace(&*w.writer);
        w.bFirst = false;
    } else {
        w.writer->newPage();
    }
    QPainter& painter = *w.painter;
    const QRect page(QPoint(0, 0), w.writer->pageLayout().paintRectPixels(kResolution).size());
    const QRect inside = page.adjusted(kMargin, kMargin, -kMargin, -kMargin);

    // The heading across the top.
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    QRect heading = painter.boundingRect(inside, Qt::TextWordWrap, FromAnsi(pszHeading));
    // boundingRect may come back narrower than the page; the full width makes the text wrap as it
    // was measured.
    heading.setWidth(inside.width());
    painter.drawText(heading, Qt::TextWordWrap, FromAnsi(pszHeading));

    // The listing on the right, its lit line on a light ground; the picture on the left.
    const int nTop = heading.bottom() + 20;
    // Two fifths of the width: 1043 gives 417 for the listing, from 665 on, and after a gap of 20
    // the picture has 605.
    const QRect code(inside.right() - inside.width() * 2 / 5, nTop, inside.width() * 2 / 5,
                     inside.bottom() - nTop);
    const QRect area(inside.left(), nTop, code.left() - 20 - inside.left(), inside.bottom() - nTop);
    font.setFamily(QStringLiteral("monospace"));
    font.setPixelSize(12);
    painter.setFont(font);
    const int nLine = painter.fontMetrics().lineSpacing() + 4;
    for (int i = 0; i < static_cast<int>(listing.size()); ++i) {
        const QRect line(code.left(), code.top() + i * nLine, code.width(), nLine);
        if (i == nLit) {
            painter.fillRect(line, QColor(0xCC, 0xDD, 0xFF));
            font.setBold(true);
        }
        painter.setFont(font);
        painter.drawText(line.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::TextWordWrap,
                         FromAnsi(listing[static_cast<std::size_t>(i)].c_str()));
        // Bold is for the lit line alone; the next round sets the font again.
        font.setBold(false);
    }
    // Fitted to its part of the page, and at most three times the window's own size.
    const QSizeF own = QSizeF(picture.size()) / dScale;
    // Dividing by dScale gave the size before shrinking, so the limit of three times does not
    // depend on kMostPixels. A picture of 100 by 50 grows to 300 by 150 at most, and one of 1210
    // by 400 shrinks to 605 by 200 in an area 605 wide.
    const QSizeF shown = own.scaled(QSizeF(area.size()).boundedTo(own * 3), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(QPointF(area.left(), area.top()), shown), picture);
    return TRUE;
}

BOOL CStepsDocument::Close(WriteError* pError) {
    *pError = WriteError{};
    if (m_pWriting == nullptr) {
        pError->kind = WriteError::NoPicture;
        return FALSE;
    }
    // Taken out of the member first, so the document is closed whatever the outcome, and a later
    // AddPage or Close reports NoPicture.
    std::unique_ptr<Writing> w = std::move(m_pWriting);
    if (w->painter)
        w->painter->end();
    w->writer.reset(); // the last of the document goes out
    // AddPage does not look at the device's errors, so a failed write on any page comes out here,
    // once the writer has sent its last bytes. Returning now drops the file uncommitted.
    if (w->device->Error().kind != WriteError::None) {
        *pError = w->device->Error();
        return FALSE;
    }
    return w->file.Commit(pError);
}

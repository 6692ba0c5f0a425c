/*
 * Stores drawing calls as compact records and turns them back into DrawCalls for measuring,
 * indexing and replay. Append puts a text's characters and ink rectangle into side buffers and
 * keeps only their positions in the record; CallOf and BoundsOf resolve these again. Extent and
 * Index are computed on demand and hold until Restart or Append clears their flags. ShowOn's
 * colour is applied in CallOf alone, so changing it invalidates neither.
 */
#include "raster/DrawnPicture.h"

#include "raster/GlyphCache.h"
#include "raster/PictureIndex.h"
#include "raster/Raster.h"
#include "raster/ScaledReplay.h"

#include <QPainter>

#include <algorithm>
#include <climits>

using raster::DrawCall;

CDrawnPicture::CDrawnPicture() : m_pIndex(std::make_unique<CPictureIndex>()) {}
CDrawnPicture::~CDrawnPicture() = default;

void CDrawnPicture::Restart(QRgb background) {
    m_bIndexed = m_bMeasured = false;
    m_ops.clear();
    m_text.clear();
    m_inks.clear();
    m_background = background;
    m_bComplete = true;
}

void CDrawnPicture::Append(const DrawCall& call) {
    m_bIndexed = m_bMeasured = false;
    Op op{call.kind, call.a, call.b, call.c, call.d, call.pen, call.brush};
    if (call.kind == DrawCall::Text) {
        // One font draws the picture's labels; a picture in several would need one per text.
        m_pFont = call.pFont;
        // An offset, not a pointer, since m_text may reallocate as it grows: after texts of 3 and
        // 5 characters the next gets c = 8.
        op.c = static_cast<int>(m_text.size());
        m_text.append(call.psz, static_cast<std::size_t>(call.d));
        // Its ink, measured once here, where the glyphs were just stamped.
        op.brush = static_cast<QRgb>(m_inks.size());
        m_inks.push_back(m_pFont->InkRect(call.psz, call.d));
    }
    m_ops.push_back(op);
}

DrawCall CDrawnPicture::CallOf(const Op& op) const {
    // A text's brush is a position in m_inks, so it must not leave here as a colour.
    DrawCall call{
        op.kind, op.a, op.b, op.c, op.d, op.pen, op.kind == DrawCall::Text ? QRgb{0} : op.brush};
    if (op.kind == DrawCall::Text) {
        // Points into m_text, so the call is good only until the next Append or Restart.
        call.psz = m_text.data() + op.c;
        call.pFont = m_pFont;
    } else if (m_shownOn && call.brush == m_background) {
        call.brush = *m_shownOn;
    }
    if (m_shownOn && call.pen == m_background)
        call.pen = *m_shownOn;
    return call;
}

QRect CDrawnPicture::BoundsOf(const Op& op) const {
    switch (op.kind) {
    case DrawCall::Fill:
        return QRect(op.a, op.b, op.c, op.d);
    case DrawCall::Line:
        // The end point's own pixel is not drawn, but a line may stop just short of it.
        if (op.a == op.c && op.b == op.d)
            return QRect();
        // Both corners are inclusive: a line from (5, 2) to (1, 2) gives x 1..5, y 2..2.
        return QRect(QPoint(std::min(op.a, op.c), std::min(op.b, op.d)),
                     QPoint(std::max(op.a, op.c), std::max(op.b, op.d)));
    case DrawCall::Ellipse:
        if (op.c <= op.a || op.d <= op.b)
            return QRect();
        return QRect(QPoint(op.a, op.b), QPoint(op.c - 1, op.d - 1));
    case DrawCall::Text:
        return m_inks[op.brush].translated(op.a, op.b);
    }
    return QRect();
}

QRect CDrawnPicture::Extent() const {
    if (m_bMeasured)
        return m_extent;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const Op& op : m_ops) {
        const QRect r = BoundsOf(op);
        if (r.isEmpty())
            continue;
        x0 = std::min(x0, r.left());
        y0 = std::min(y0, r.top());
        x1 = std::max(x1, r.right());
        y1 = std::max(y1, r.bottom());
    }
    // With no pixels set, x0 is still INT_MAX and x1 INT_MIN, which yields the empty rectangle.
    m_extent = x0 <= x1 ? QRect(QPoint(x0, y0), QPoint(x1, y1)) : QRect();
    m_bMeasured = true;
    return m_extent;
}

const CPictureIndex& CDrawnPicture::Index() const {
    if (!m_bIndexed) {
        m_pIndex->Build(*this);
        m_bIndexed = true;
    }
    return *m_pIndex;
}

void CDrawnPicture::Replay(QImage& image, QPoint o) const {
    for (const Op& op : m_ops)
        raster::Draw(image, CallOf(op).Moved(o.x(), o.y()));
}

void CDrawnPicture::ReplayPart(QImage& image, QPoint o) const {
    // The image's area in picture coordinates: at offset (-100, 0) a 50-wide image asks for x
    // 100..149. The indices come back ascending, so later calls still paint over earlier ones.
    for (const std::uint32_t i : Index().CallsIn(image.rect().translated(-o)))
        raster::Draw(image, CallOf(m_ops[i]).Moved(o.x(), o.y()));
}

void CDrawnPicture::ReplayScaled(QPainter& painter, QPoint o, double dScale) const {
    raster::DrawScaled(painter, *this, QPointF(o) * dScale, dScale);
}

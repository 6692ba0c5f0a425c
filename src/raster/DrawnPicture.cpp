#include "raster/DrawnPicture.h"

#include "raster/GlyphCache.h"
#include "raster/Raster.h"

#include <QPainter>

using raster::DrawCall;

void CDrawnPicture::Restart(QRgb background) {
    m_ops.clear();
    m_text.clear();
    m_background = background;
    m_bComplete = true;
}

void CDrawnPicture::Append(const DrawCall& call) {
    Op op{call.kind, call.a, call.b, call.c, call.d, call.pen, call.brush};
    if (call.kind == DrawCall::Text) {
        // One font draws the picture's labels; a picture in several would need one per text.
        m_pFont = call.pFont;
        op.c = static_cast<int>(m_text.size());
        m_text.append(call.psz, static_cast<std::size_t>(call.d));
    }
    m_ops.push_back(op);
}

DrawCall CDrawnPicture::CallOf(const Op& op) const {
    DrawCall call{op.kind, op.a, op.b, op.c, op.d, op.pen, op.brush};
    if (op.kind == DrawCall::Text) {
        call.psz = m_text.data() + op.c;
        call.pFont = m_pFont;
    }
    return call;
}

QRect CDrawnPicture::Extent() const {
    QRect extent;
    for (const Op& op : m_ops) {
        switch (op.kind) {
        case DrawCall::Fill:
            extent |= QRect(op.a, op.b, op.c, op.d);
            break;
        case DrawCall::Line:
            // The end point's own pixel is not drawn, but a line may stop just short of it.
            if (op.a != op.c || op.b != op.d)
                extent |= QRect(QPoint(std::min(op.a, op.c), std::min(op.b, op.d)),
                                QPoint(std::max(op.a, op.c), std::max(op.b, op.d)));
            break;
        case DrawCall::Ellipse:
            if (op.c > op.a && op.d > op.b)
                extent |= QRect(QPoint(op.a, op.b), QPoint(op.c - 1, op.d - 1));
            break;
        case DrawCall::Text:
            extent |= m_pFont->InkRect(m_text.data() + op.c, op.d).translated(op.a, op.b);
            break;
        }
    }
    return extent;
}

void CDrawnPicture::Replay(QImage& image, QPoint o) const {
    for (const Op& op : m_ops)
        raster::Draw(image, CallOf(op).Moved(o.x(), o.y()));
}

void CDrawnPicture::ReplayScaled(QPainter& painter, QPoint o, int nScale) const {
    const double k = nScale;
    // A pixel's centre, scaled.
    const auto centre = [&](int x, int y) {
        return QPointF((x + o.x() + 0.5) * k, (y + o.y() + 0.5) * k);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Op& op : m_ops) {
        const QPen pen(QColor::fromRgb(op.pen), k, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        switch (op.kind) {
        case DrawCall::Fill:
            if (op.c > 0 && op.d > 0)
                painter.fillRect(QRectF((op.a + o.x()) * k, (op.b + o.y()) * k, op.c * k, op.d * k),
                                 QColor::fromRgb(op.pen));
            break;
        case DrawCall::Line:
            painter.setPen(pen);
            painter.drawLine(centre(op.a, op.b), centre(op.c, op.d));
            break;
        case DrawCall::Ellipse:
            if (op.c <= op.a || op.d <= op.b)
                break;
            painter.setPen(pen);
            painter.setBrush(QColor::fromRgb(op.brush));
            painter.drawEllipse(QRectF(centre(op.a, op.b), centre(op.c - 1, op.d - 1)));
            break;
        case DrawCall::Text: {
            QFont font = m_pFont->Font();
            font.setPixelSize(m_pFont->Font().pixelSize() * nScale);
            painter.setFont(font);
            painter.setPen(QColor::fromRgb(op.pen));
            painter.drawText(QPointF((op.a + o.x()) * k, (op.b + o.y() + m_pFont->Ascent()) * k),
                             m_pFont->Unicode(m_text.data() + op.c, op.d));
            break;
        }
        }
    }
    painter.restore();
}

#include "raster/DrawnPicture.h"

#include "raster/GlyphCache.h"
#include "raster/Raster.h"

#include <QPainter>

void CDrawnPicture::Restart(QRgb background) {
    m_ops.clear();
    m_text.clear();
    m_background = background;
    m_bComplete = true;
}

void CDrawnPicture::Fill(int x, int y, int cx, int cy, QRgb color) {
    m_ops.push_back({Op::FillOp, x, y, cx, cy, color, 0});
}

void CDrawnPicture::Line(int x0, int y0, int x1, int y1, QRgb color) {
    m_ops.push_back({Op::LineOp, x0, y0, x1, y1, color, 0});
}

void CDrawnPicture::Ellipse(int l, int t, int r, int b, QRgb pen, QRgb brush) {
    m_ops.push_back({Op::EllipseOp, l, t, r, b, pen, brush});
}

void CDrawnPicture::Text(int x, int y, const char* psz, int n, QRgb color,
                         const CGlyphCache& font) {
    // One font draws the picture's labels; a picture in several would need one per text.
    m_pFont = &font;
    m_ops.push_back({Op::TextOp, x, y, static_cast<int>(m_text.size()), n, color, 0});
    m_text.append(psz, static_cast<std::size_t>(n));
}

QRect CDrawnPicture::Extent() const {
    QRect extent;
    for (const Op& op : m_ops) {
        switch (op.kind) {
        case Op::FillOp:
            extent |= QRect(op.a, op.b, op.c, op.d);
            break;
        case Op::LineOp:
            // The end point's own pixel is not drawn, but a line may stop just short of it.
            if (op.a != op.c || op.b != op.d)
                extent |= QRect(QPoint(std::min(op.a, op.c), std::min(op.b, op.d)),
                                QPoint(std::max(op.a, op.c), std::max(op.b, op.d)));
            break;
        case Op::EllipseOp:
            if (op.c > op.a && op.d > op.b)
                extent |= QRect(QPoint(op.a, op.b), QPoint(op.c - 1, op.d - 1));
            break;
        case Op::TextOp:
            extent |= m_pFont->InkRect(m_text.data() + op.c, op.d).translated(op.a, op.b);
            break;
        }
    }
    return extent;
}

void CDrawnPicture::Replay(QImage& image, QPoint o) const {
    const int dx = o.x(), dy = o.y();
    for (const Op& op : m_ops) {
        switch (op.kind) {
        case Op::FillOp:
            raster::FillRect(image, op.a + dx, op.b + dy, op.c, op.d, op.pen);
            break;
        case Op::LineOp:
            raster::Line(image, op.a + dx, op.b + dy, op.c + dx, op.d + dy, op.pen);
            break;
        case Op::EllipseOp:
            raster::Ellipse(image, op.a + dx, op.b + dy, op.c + dx, op.d + dy, op.pen, op.brush);
            break;
        case Op::TextOp:
            m_pFont->Draw(image, op.a + dx, op.b + dy, m_text.data() + op.c, op.d, op.pen);
            break;
        }
    }
}

void CDrawnPicture::Replay(QPainter& painter, QPoint o) const {
    const auto pen = [](QRgb color) {
        QPen p{QColor(color)};
        p.setWidth(1);
        p.setCosmetic(true);
        return p;
    };
    for (const Op& op : m_ops) {
        switch (op.kind) {
        case Op::FillOp:
            painter.fillRect(QRect(op.a, op.b, op.c, op.d).translated(o), QColor(op.pen));
            break;
        case Op::LineOp:
            // Through the pixels' centres, as the bitmap's line runs.
            painter.setPen(pen(op.pen));
            painter.drawLine(QPointF(op.a + o.x() + 0.5, op.b + o.y() + 0.5),
                             QPointF(op.c + o.x() + 0.5, op.d + o.y() + 0.5));
            break;
        case Op::EllipseOp:
            // The outline runs through the centres of the bitmap's outermost pixels.
            painter.setPen(pen(op.pen));
            painter.setBrush(QColor(op.brush));
            painter.drawEllipse(
                QRectF(op.a + o.x() + 0.5, op.b + o.y() + 0.5, op.c - op.a - 1, op.d - op.b - 1));
            break;
        case Op::TextOp: {
            painter.setPen(pen(op.pen));
            painter.setFont(m_pFont->Font());
            const QString text = m_pFont->Unicode(m_text.data() + op.c, op.d);
            painter.drawText(QPointF(op.a + o.x(), op.b + o.y() + m_pFont->Ascent()), text);
            break;
        }
        }
    }
}

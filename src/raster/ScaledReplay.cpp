#include "raster/ScaledReplay.h"

#include "raster/DrawnPicture.h"
#include "raster/GlyphCache.h"
#include "raster/PictureIndex.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace raster {

namespace {

// Below this height on the device a label is not drawn: it could not be read.
constexpr double kMinTextPixels = 6.0;
// A circle narrower than this on the device is a dot, and cells of the index this small are
// drawn in place of the calls.
constexpr double kDotPixels = 2.0;

class CShapes {
public:
    CShapes(QPainter& painter, const CDrawnPicture& picture, QPointF origin, double k)
        : m_painter(painter), m_picture(picture), m_origin(origin), m_k(k),
          m_device(painter.device() ? painter.device()->devicePixelRatioF() : 1.0),
          m_width(std::max(k, 1.0 / m_device)) {
        if (const CGlyphCache* font = picture.Font()) {
            m_font = font->Font();
            m_font.setPixelSize(
                std::max(1, static_cast<int>(std::lround(font->Font().pixelSize() * k))));
            m_bTexts = font->Font().pixelSize() * k * m_device >= kMinTextPixels;
        }
    }

    void Draw(const DrawCall& call) {
        switch (call.kind) {
        case DrawCall::Fill:
            if (call.c > 0 && call.d > 0)
                m_painter.fillRect(QRectF(Corner(call.a, call.b), QSizeF(call.c, call.d) * m_k),
                                   QColor::fromRgb(call.pen));
            break;
        case DrawCall::Line:
            m_painter.setPen(Pen(call.pen));
            m_painter.drawLine(Centre(call.a, call.b), Centre(call.c, call.d));
            break;
        case DrawCall::Ellipse: {
            if (call.c <= call.a || call.d <= call.b)
                break;
            const QRectF box(Centre(call.a, call.b), Centre(call.c - 1, call.d - 1));
            if (std::max(box.width(), box.height()) * m_device < kDotPixels) {
                Dot(box.center(), call.pen);
                break;
            }
            m_painter.setPen(Pen(call.pen));
            m_painter.setBrush(QColor::fromRgb(call.brush));
            m_painter.drawEllipse(box);
            break;
        }
        case DrawCall::Text:
            if (!m_bTexts)
                break;
            m_painter.setFont(m_font);
            m_painter.setPen(QColor::fromRgb(call.pen));
            m_painter.drawText(Corner(call.a, call.b + call.pFont->Ascent()),
                               call.pFont->Unicode(call.psz, call.d));
            break;
        }
    }

    // The picture from its index's cells at the finest level whose cells cover a device pixel.
    void DrawCells(const CPictureIndex& index, const QRect& area) {
        int nLevel = 0;
        while (nLevel + 1 < index.Levels() && index.CellSide(nLevel) * m_k * m_device < 1.0)
            ++nLevel;
        const QRect cells = index.CellsIn(nLevel, area);
        if (cells.isEmpty())
            return;
        QImage dots(cells.size(), QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < cells.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(dots.scanLine(row));
            for (int column = 0; column < cells.width(); ++column) {
                const std::uint32_t top =
                    index.Top(nLevel, cells.left() + column, cells.top() + row);
                line[column] = top == 0 ? 0 : (0xFF000000u | m_picture.Call(top - 1).pen);
            }
        }
        const QRect first = index.CellRect(nLevel, cells.left(), cells.top());
        const QRectF target(Corner(first.x(), first.y()),
                            QSizeF(cells.width(), cells.height()) * index.CellSide(nLevel) * m_k);
        m_painter.drawImage(target, dots);
    }

    // Whether cells of the index's grid are small enough on the device to stand for the calls.
    bool CellsAreDots(const CPictureIndex& index) const {
        return index.CellSide(0) * m_k * m_device < kDotPixels;
    }

private:
    QPointF Corner(double x, double y) const { return m_origin + QPointF(x, y) * m_k; }
    QPointF Centre(int x, int y) const { return Corner(x + 0.5, y + 0.5); }
    QPen Pen(QRgb color) const {
        return QPen(QColor::fromRgb(color), m_width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    }
    // The device pixel the centre falls in, whole.
    void Dot(QPointF centre, QRgb color) {
        const QPointF device = m_painter.deviceTransform().map(centre);
        const QRectF pixel(std::floor(device.x()), std::floor(device.y()), 1, 1);
        m_painter.fillRect(m_painter.deviceTransform().inverted().mapRect(pixel),
                           QColor::fromRgb(color));
    }

    QPainter& m_painter;
    const CDrawnPicture& m_picture;
    QPointF m_origin;
    double m_k;
    double m_device; // the device's pixels to one of the painter's
    double m_width;  // of a line
    QFont m_font;
    bool m_bTexts = false;
};

} // namespace

void DrawScaled(QPainter& painter, const CDrawnPicture& picture, QPointF origin, double k,
                const QRectF& visible) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    CShapes shapes(painter, picture, origin, k);
    if (visible.isNull()) {
        for (std::size_t i = 0; i < picture.Count(); ++i)
            shapes.Draw(picture.Call(i));
    } else {
        painter.setClipRect(visible, Qt::IntersectClip);
        // The part of the picture that shows, a pixel wider each way for the lines' widths.
        const QRectF seen((visible.topLeft() - origin) / k, visible.size() / k);
        const QRect area = seen.toAlignedRect().adjusted(-1, -1, 1, 1);
        const CPictureIndex& index = picture.Index();
        if (shapes.CellsAreDots(index))
            shapes.DrawCells(index, area);
        else
            for (std::uint32_t i : index.CallsIn(area))
                shapes.Draw(picture.Call(i));
    }
    painter.restore();
}

void ShowScaled(QPainter& painter, const CDrawnPicture& picture, QPointF origin, double k,
                const QRectF& visible) {
    painter.fillRect(visible, QColor::fromRgb(picture.Background()));
    DrawScaled(painter, picture, origin, k, visible);
}

} // namespace raster

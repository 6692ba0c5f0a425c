#pragma once

// What has been drawn on a bitmap since it was last filled whole, kept as the drawing calls
// themselves with their coordinates before any clipping: the whole picture, of which the
// bitmap holds the part that fits. Replayed through the same pixel rules it gives exactly
// the bitmap's pixels, shifted, and as much again beyond the bitmap's edges; replayed into a
// painter it gives the same picture as shapes. Private to the layer.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <string>
#include <vector>

class CGlyphCache;
class QPainter;

class CDrawnPicture {
public:
    // A fill of the whole bitmap: everything before it is gone.
    void Restart(QRgb background);
    void Fill(int x, int y, int cx, int cy, QRgb color);
    void Line(int x0, int y0, int x1, int y1, QRgb color);
    void Ellipse(int l, int t, int r, int b, QRgb pen, QRgb brush);
    void Text(int x, int y, const char* psz, int n, QRgb color, const CGlyphCache& font);

    // A copy of pixels into the bitmap, which the picture does not keep: until the next
    // whole fill only the bitmap itself holds the picture.
    void Unrecorded() { m_bComplete = false; }
    bool Complete() const { return m_bComplete; }

    QRgb Background() const { return m_background; }
    // Every pixel the calls since the last whole fill set; empty when they set none.
    QRect Extent() const;
    // Draws the calls into image with their origin moved to offset (pixels as the bitmap's).
    void Replay(QImage& image, QPoint offset) const;
    // Draws the calls as shapes: lines, outlined and filled ellipses, text in the font.
    void Replay(QPainter& painter, QPoint offset) const;

private:
    struct Op {
        enum Kind : std::uint8_t { FillOp, LineOp, EllipseOp, TextOp } kind;
        int a, b, c, d;  // rectangle, end points, or x, y, text offset and length
        QRgb pen, brush; // the colour of a fill, a line or a text is pen
    };
    std::vector<Op> m_ops;
    std::string m_text; // the texts of the text calls, one after another
    const CGlyphCache* m_pFont = nullptr;
    QRgb m_background = 0;
    bool m_bComplete = true;
};

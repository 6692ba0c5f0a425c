#pragma once

// What has been drawn on a bitmap since it was last filled whole, kept as the drawing calls
// themselves with their coordinates before any clipping: the whole picture, of which the
// bitmap holds the part that fits. Replayed through the same pixel rules it gives exactly
// the bitmap's pixels, shifted, and as much again beyond the bitmap's edges; replayed into a
// writer it gives the same picture as shapes.

#include "raster/DrawCall.h"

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
    // A call drawn on the bitmap, kept with its text (one font draws every text).
    void Append(const raster::DrawCall& call);

    // Pixels that reached the bitmap otherwise (a copy, another bitmap selected), which the
    // picture does not keep: until the next whole fill only the bitmap holds the picture.
    void Unrecorded() { m_bComplete = false; }
    bool Complete() const { return m_bComplete; }

    QRgb Background() const { return m_background; }
    // Every pixel the calls since the last whole fill set; empty when they set none.
    QRect Extent() const;
    // Draws the calls into image with their origin moved to offset (pixels as the bitmap's).
    void Replay(QImage& image, QPoint offset) const;
    // Draws the calls as shapes, nScale times as large, with their origin moved to offset
    // (in the picture's own pixels): lines and outlines nScale pixels wide through the
    // centres of the pixels the bitmap sets, and each text in its font at nScale times its
    // size. The picture of a slide, sharp at any size.
    void ReplayScaled(QPainter& painter, QPoint offset, int nScale) const;
    // Calls visit(call) for each call, in the order they were drawn.
    template <class Visit> void ForEach(Visit visit) const {
        for (const Op& op : m_ops)
            visit(CallOf(op));
    }

private:
    // A call as kept: a text's characters are in m_text from offset c, its font is m_pFont.
    struct Op {
        raster::DrawCall::Kind kind;
        int a, b, c, d;
        QRgb pen, brush;
    };
    raster::DrawCall CallOf(const Op& op) const;

    std::vector<Op> m_ops;
    std::string m_text; // the texts of the text calls, one after another
    const CGlyphCache* m_pFont = nullptr;
    QRgb m_background = 0;
    bool m_bComplete = true;
};

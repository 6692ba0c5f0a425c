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
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CGlyphCache;
class CPictureIndex;
class QPainter;

class CDrawnPicture {
public:
    CDrawnPicture();
    ~CDrawnPicture();

    // A fill of the whole bitmap: everything before it is gone.
    void Restart(QRgb background);
    // A call drawn on the bitmap, kept with its text (one font draws every text).
    void Append(const raster::DrawCall& call);

    // Pixels that reached the bitmap otherwise (a copy, another bitmap selected), which the
    // picture does not keep: until the next whole fill only the bitmap holds the picture.
    void Unrecorded() { m_bComplete = false; }
    bool Complete() const { return m_bComplete; }

    // Until it is called again with nothing, the picture is given (its calls, its replays
    // and its background) as drawn on background instead: each colour of the background's,
    // the background itself and every shape drawn or filled in it, is background. A picture
    // drawn on another colour is written so without its drawing walked again.
    void ShowOn(std::optional<QRgb> background) { m_shownOn = background; }
    QRgb Background() const { return m_shownOn.value_or(m_background); }
    // The font of every text, null before the first.
    const CGlyphCache* Font() const { return m_pFont; }
    // Every pixel the calls since the last whole fill set; empty when they set none. Measured
    // the first time it is asked for after a change.
    QRect Extent() const;
    std::size_t Count() const { return m_ops.size(); }
    raster::DrawCall Call(std::size_t i) const { return CallOf(m_ops[i]); }
    // The pixels the call i may set; empty when it sets none.
    QRect Bounds(std::size_t i) const { return BoundsOf(m_ops[i]); }
    // The calls indexed by the area they cover, built the first time it is asked for after
    // a change.
    const CPictureIndex& Index() const;
    // Draws the calls into image with their origin moved to offset (pixels as the bitmap's).
    void Replay(QImage& image, QPoint offset) const;
    // The same, with only the calls that meet the image looked at (through the index): a
    // part of a large picture drawn in time that follows the part.
    void ReplayPart(QImage& image, QPoint offset) const;
    // Draws the calls as shapes, dScale times as large, with their origin moved to offset
    // (in the picture's own pixels): lines and outlines dScale pixels wide through the
    // centres of the pixels the bitmap sets, and each text in its font at dScale times its
    // size. The picture of a slide, sharp at any size.
    void ReplayScaled(QPainter& painter, QPoint offset, double dScale) const;
    // Calls visit(call) for each call, in the order they were drawn.
    template <class Visit> void ForEach(Visit visit) const {
        for (const Op& op : m_ops)
            visit(CallOf(op));
    }

private:
    // A call as kept: a text's characters are in m_text from offset c, its font is m_pFont,
    // and the pixels it sets (from its corner) are m_inks[brush].
    struct Op {
        raster::DrawCall::Kind kind;
        int a, b, c, d;
        QRgb pen, brush;
    };
    raster::DrawCall CallOf(const Op& op) const;
    QRect BoundsOf(const Op& op) const;

    std::vector<Op> m_ops;
    std::string m_text; // the texts of the text calls, one after another
    std::vector<QRect> m_inks;
    const CGlyphCache* m_pFont = nullptr;
    QRgb m_background = 0;
    std::optional<QRgb> m_shownOn; // the background it is given on, when not its own
    bool m_bComplete = true;
    mutable QRect m_extent;
    mutable bool m_bMeasured = false;        // m_extent is of the calls there are now
    std::unique_ptr<CPictureIndex> m_pIndex; // kept, with its memory, from one build to the next
    mutable bool m_bIndexed = false;         // and built for the calls there are now
};

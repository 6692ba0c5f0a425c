/*
 * Measures and stamps text from glyphs kept as horizontal runs of ink. Width, InkRect and Stamp
 * walk the characters through GlyphOf, which renders a code on first use, and step by the same
 * whole-pixel advance, so measured and drawn positions agree. The const methods fill these caches,
 * so two threads must not use one object at once.
 */
#include "raster/GlyphCache.h"

#include "raster/ImagePixels.h"
#include "raster/TiledImage.h"
#include "text/Cp1251.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

CGlyphCache::CGlyphCache(const QFont& font) : m_font(font) {}

CGlyphCache::~CGlyphCache() = default;

const QFontMetrics& CGlyphCache::Metrics() const {
    if (!m_pMetrics) {
        m_pMetrics = std::make_unique<QFontMetrics>(m_font);
        // Asking the metrics goes through the font engine's lookup each time; the two
        // numbers every text needs are kept.
        m_nHeight = m_pMetrics->height();
        m_nAscent = m_pMetrics->ascent();
    }
    return *m_pMetrics;
}

int CGlyphCache::Height() const {
    // Called for its side effect: m_nHeight is 0 until the metrics exist.
    Metrics();
    return m_nHeight;
}

const CGlyphCache::Glyph& CGlyphCache::Render(unsigned char code) const {
    Glyph& glyph = m_glyphs[code];
    // Set before the early returns, so control codes and characters without an advance are not
    // tried again; they keep no ink and take no room.
    glyph.bRendered = true;
    if (code < 0x20)
        return glyph;
    const QFontMetrics& metrics = Metrics();
    const QChar ch(cp1251::ToUnicode(code));
    glyph.nAdvance = metrics.horizontalAdvance(ch);
    if (glyph.nAdvance <= 0)
        return glyph;
    // Rendered with room on both sides, since a glyph may reach outside its advance.
    const int height = metrics.height(), pad = height;
    // With an advance of 8 and a height of 15 the cell is 38 wide and the glyph's origin is column
    // 15.
    QImage cell(glyph.nAdvance + 2 * pad, height, QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
        QPainter painter(&cell);
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        // drawText takes the baseline, so the ascent puts the top of the character cell at row 0.
        painter.drawText(pad, metrics.ascent(), QString(ch));
    }
    for (int y = 0; y < cell.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            if (qGray(row[x]) >= 128)
                continue;
            // The run is stored relative to the origin: with pad 15, dark columns 17..19 become x0
            // = 2, x1 = 4.
            const int x0 = x;
            while (x + 1 < cell.width() && qGray(row[x + 1]) < 128)
                ++x;
            glyph.runs.push_back(
                {static_cast<short>(y), static_cast<short>(x0 - pad), static_cast<short>(x - pad)});
            glyph.ink |= QRect(QPoint(x0 - pad, y), QPoint(x - pad, y));
        }
    }
    return glyph;
}

int CGlyphCache::Ascent() const {
    Metrics();
    return m_nAscent;
}

QRect CGlyphCache::InkRect(const char* psz, int n) const {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int x = 0;
    for (int i = 0; i < n; ++i) {
        const Glyph& glyph = GlyphOf(psz[i]);
        // A blank only moves x: a space 8 wide before a glyph inked at 1..6 gives left 9, right
        // 14.
        if (!glyph.ink.isEmpty()) {
            left = std::min(left, x + glyph.ink.left());
            right = std::max(right, x + glyph.ink.right());
            top = std::min(top, glyph.ink.top());
            bottom = std::max(bottom, glyph.ink.bottom());
        }
        x += glyph.nAdvance;
    }
    return left <= right ? QRect(QPoint(left, top), QPoint(right, bottom)) : QRect();
}

QString CGlyphCache::Unicode(const char* psz, int n) const {
    return QString::fromStdU16String(cp1251::Decode({psz, static_cast<std::size_t>(n)}));
}

int CGlyphCache::Width(const char* psz, int n) const {
    int w = 0;
    for (int i = 0; i < n; ++i)
        w += GlyphOf(psz[i]).nAdvance;
    return w;
}

template <class Target>
void CGlyphCache::Stamp(Target& target, int x, int y, const char* psz, int n, QRgb color) const {
    // A glyph may reach out of its cell by up to a cell's height.
    if (y + Height() <= 0 || y >= target.height() || x - Height() >= target.width())
        return;
    auto ink = target.Ink(color);
    for (int i = 0; i < n; ++i) {
        const Glyph& glyph = GlyphOf(psz[i]);
        // Stamp returns false when it has written nothing, as a plain image's ink does for a glyph
        // crossing the edge; the runs are then clipped one by one by Span.
        if (!glyph.ink.isEmpty() && !ink.Stamp(x, y, glyph.ink, glyph.runs))
            for (const Glyph::Run& run : glyph.runs)
                ink.Span(y + run.y, x + run.x0, x + run.x1);
        x += glyph.nAdvance;
    }
}

void CGlyphCache::Draw(QImage& image, int x, int y, const char* psz, int n, QRgb color) const {
    if (image.isNull())
        return;
    // Taking the bits detaches an image that shares its data, so the text lands in this one only.
    raster::ImagePixels pixels(image);
    Stamp(pixels, x, y, psz, n, color);
}

void CGlyphCache::Draw(CTiledImage& image, int x, int y, const char* psz, int n, QRgb color) const {
    Stamp(image, x, y, psz, n, color);
}

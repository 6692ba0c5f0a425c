/*
 * Measures and draws 1251 text from glyphs kept as lists of dark pixels. Width, InkRect and Draw
 * walk the string, get each character from GlyphOf and move right by its advance, so what is
 * measured agrees with what is drawn. GlyphOf fills a table entry the first time a character is
 * asked for, and Metrics creates the font metrics just as late; both do so from const methods,
 * through mutable members.
 */
#include "platform/GlyphCache.h"

#include "platform/Cp1251.h"

#include <QFontMetrics>
#include <QPainter>

CGlyphCache::CGlyphCache(const QFont& font) : m_font(font) {}

CGlyphCache::~CGlyphCache() = default;

const QFontMetrics& CGlyphCache::Metrics() const {
    if (!m_pMetrics)
        m_pMetrics = std::make_unique<QFontMetrics>(m_font);
    return *m_pMetrics;
}

int CGlyphCache::Height() const {
    return Metrics().height();
}

const CGlyphCache::Glyph& CGlyphCache::GlyphOf(char c) const {
    const auto code = static_cast<unsigned char>(c);
    Glyph& glyph = m_glyphs[code];
    if (glyph.bRendered)
        return glyph;
    // Set before the early returns, so that a character with nothing to draw is not tried again.
    glyph.bRendered = true;
    // Control characters keep a zero advance and no pixels, so they take up no room in a text.
    if (code < 0x20)
        return glyph;
    const QFontMetrics& metrics = Metrics();
    const QChar ch(cp1251::ToUnicode(code));
    glyph.nAdvance = metrics.horizontalAdvance(ch);
    if (glyph.nAdvance <= 0)
        return glyph;
    // Rendered with room on both sides, since a glyph may reach outside its advance.
    const int height = metrics.height(), pad = height;
    QImage cell(glyph.nAdvance + 2 * pad, height, QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
        // The painter's scope ends before the pixels are read.
        QPainter painter(&cell);
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        painter.drawText(pad, metrics.ascent(), QString(ch));
    }
    // Pixels darker than mid-grey make up the glyph. Subtracting pad puts x = 0 at the pen
    // position, so ink to the left of it gets a negative x.
    for (int y = 0; y < cell.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x)
            if (qGray(row[x]) < 128)
                glyph.pixels.emplace_back(static_cast<short>(x - pad), static_cast<short>(y));
    }
    return glyph;
}

int CGlyphCache::Ascent() const {
    return Metrics().ascent();
}

// Unlike Width, this follows the ink: a space adds nothing, and a glyph that reaches outside its
// advance widens the result.
QRect CGlyphCache::InkRect(const char* psz, int n) const {
    QRect ink;
    int x = 0;
    for (int i = 0; i < n; ++i) {
        const Glyph& glyph = GlyphOf(psz[i]);
        for (auto [gx, gy] : glyph.pixels)
            ink |= QRect(x + gx, gy, 1, 1);
        x += glyph.nAdvance;
    }
    return ink;
}

QString CGlyphCache::Unicode(const char* psz, int n) const {
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar(cp1251::ToUnicode(static_cast<unsigned char>(psz[i])));
    return text;
}

int CGlyphCache::Width(const char* psz, int n) const {
    int w = 0;
    for (int i = 0; i < n; ++i)
        w += GlyphOf(psz[i]).nAdvance;
    return w;
}

void CGlyphCache::Draw(QImage& image, int x, int y, const char* psz, int n, QRgb color) const {
    if (image.isNull())
        return;
    const int width = image.width(), height = image.height();
    QRgb* bits = reinterpret_cast<QRgb*>(image.bits());
    // The stride counts pixels, not bytes, so the image must have 32 bits to a pixel.
    const std::ptrdiff_t stride = image.bytesPerLine() / 4;
    for (int i = 0; i < n; ++i) {
        const Glyph& glyph = GlyphOf(psz[i]);
        for (auto [gx, gy] : glyph.pixels) {
            const int px = x + gx, py = y + gy;
            // Tested for each pixel, so text partly outside the image, even at a negative x or y,
            // is cut at the edge.
            if (px >= 0 && py >= 0 && px < width && py < height)
                bits[py * stride + px] = color;
        }
        x += glyph.nAdvance;
    }
}

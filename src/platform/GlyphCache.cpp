#include "platform/GlyphCache.h"

#include "platform/Cp1251.h"

#include <QFontMetrics>
#include <QPainter>

#include <map>
#include <memory>

CGlyphCache::CGlyphCache(const QFont& font) {
    const QFontMetrics metrics(font);
    m_nHeight = metrics.height();
    for (int c = 0x20; c < 256; ++c) {
        const QChar ch(cp1251::ToUnicode(static_cast<unsigned char>(c)));
        Glyph& glyph = m_glyphs[c];
        glyph.nAdvance = metrics.horizontalAdvance(ch);
        if (glyph.nAdvance <= 0)
            continue;
        // Rendered with room on both sides, since a glyph may reach outside its advance.
        const int pad = m_nHeight;
        QImage cell(glyph.nAdvance + 2 * pad, m_nHeight, QImage::Format_RGB32);
        cell.fill(Qt::white);
        {
            QPainter painter(&cell);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(pad, metrics.ascent(), QString(ch));
        }
        for (int y = 0; y < cell.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
            for (int x = 0; x < cell.width(); ++x)
                if (qGray(row[x]) < 128)
                    glyph.pixels.emplace_back(static_cast<short>(x - pad), static_cast<short>(y));
        }
    }
}

int CGlyphCache::Width(const char* psz, int n) const {
    int w = 0;
    for (int i = 0; i < n; ++i)
        w += m_glyphs[static_cast<unsigned char>(psz[i])].nAdvance;
    return w;
}

void CGlyphCache::Draw(QImage& image, int x, int y, const char* psz, int n, QRgb color) const {
    const int width = image.width(), height = image.height();
    for (int i = 0; i < n; ++i) {
        const Glyph& glyph = m_glyphs[static_cast<unsigned char>(psz[i])];
        for (auto [gx, gy] : glyph.pixels) {
            const int px = x + gx, py = y + gy;
            if (px >= 0 && py >= 0 && px < width && py < height)
                reinterpret_cast<QRgb*>(image.scanLine(py))[px] = color;
        }
        x += glyph.nAdvance;
    }
}

const CGlyphCache& CGlyphCache::For(const QFont& font) {
    static std::map<QString, std::unique_ptr<CGlyphCache>> caches;
    auto& cache = caches[font.key()];
    if (!cache)
        cache = std::make_unique<CGlyphCache>(font);
    return *cache;
}

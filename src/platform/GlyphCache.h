#pragma once

// Text in one font, each character rendered the first time it is used and then stamped into
// images. The font is drawn without antialiasing, so a glyph is a set of pixels in the text
// colour and nothing else. Nothing is loaded before the first text is measured or drawn,
// which keeps font loading out of the program's start.

#include <QFont>
#include <QImage>

#include <array>
#include <memory>
#include <vector>

class QFontMetrics;

class CGlyphCache {
public:
    explicit CGlyphCache(const QFont& font);
    ~CGlyphCache();

    int Height() const;
    int Ascent() const;
    int Width(const char* psz, int n) const;
    // The pixels the text sets, relative to its top-left corner; empty when it sets none.
    QRect InkRect(const char* psz, int n) const;
    const QFont& Font() const { return m_font; }
    QString Unicode(const char* psz, int n) const;

    // Stamps the 1251 text with its top-left corner at (x, y), clipped to the image.
    void Draw(QImage& image, int x, int y, const char* psz, int n, QRgb color) const;

private:
    struct Glyph {
        bool bRendered = false;
        int nAdvance = 0;
        std::vector<std::pair<short, short>> pixels; // x, y within the character cell
    };
    const QFontMetrics& Metrics() const;
    const Glyph& GlyphOf(char c) const;

    QFont m_font;
    mutable std::unique_ptr<QFontMetrics> m_pMetrics;
    mutable std::array<Glyph, 256> m_glyphs;
};

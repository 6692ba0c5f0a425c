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

class CTiledImage;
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
    void Draw(CTiledImage& image, int x, int y, const char* psz, int n, QRgb color) const;

private:
    struct Glyph {
        bool bRendered = false;
        int nAdvance = 0;
        struct Run {
            short y, x0, x1; // a row of ink within the character cell, x0..x1
        };
        std::vector<Run> runs;
        QRect ink; // all the runs
    };
    const QFontMetrics& Metrics() const;
    const Glyph& GlyphOf(char c) const {
        const auto code = static_cast<unsigned char>(c);
        return m_glyphs[code].bRendered ? m_glyphs[code] : Render(code);
    }
    // Renders the character the first time it is asked for.
    const Glyph& Render(unsigned char code) const;
    template <class Target>
    void Stamp(Target& target, int x, int y, const char* psz, int n, QRgb color) const;

    QFont m_font;
    mutable std::unique_ptr<QFontMetrics> m_pMetrics;
    mutable int m_nHeight = 0, m_nAscent = 0; // of the metrics, once they exist
    mutable std::array<Glyph, 256> m_glyphs;
};

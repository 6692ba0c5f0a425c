#pragma once

// Text in one font, rendered once per character and then stamped into images. The fonts are
// drawn without antialiasing, so a glyph is a set of pixels in the text colour and nothing
// else.

#include <QFont>
#include <QImage>

#include <array>
#include <vector>

class CGlyphCache {
public:
    explicit CGlyphCache(const QFont& font);

    int Height() const { return m_nHeight; }
    int Width(const char* psz, int n) const;

    // Stamps the 1251 text with its top-left corner at (x, y), clipped to the image.
    void Draw(QImage& image, int x, int y, const char* psz, int n, QRgb color) const;

    // The cache of a font, made on first use.
    static const CGlyphCache& For(const QFont& font);

private:
    struct Glyph {
        int nAdvance = 0;
        std::vector<std::pair<short, short>> pixels; // x, y within the character cell
    };
    std::array<Glyph, 256> m_glyphs;
    int m_nHeight = 0;
};

#pragma once

// The pixels of a bitmap, in square tiles that hold a single colour until something other
// than that colour is drawn into them. Memory and the cost of a fill follow what is drawn,
// not the bitmap's area: filling the whole bitmap is one store per tile, and a tile no
// primitive reaches costs its header only. A drawn tile keeps a byte a pixel, an index into
// its own palette, while it has at most 256 colours (a picture of a handful of colours
// always does), and four bytes a pixel once it has more. Reading it gives exactly the pixels
// a full image would hold. Private to the layer.

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class QPainter;
namespace raster {
class CCircleStamp;
}

class CTiledImage {
    struct Tile;

public:
    static constexpr int kTile = 64; // pixels on a side

    // A bitmap of cx by cy pixels of one colour; false when its tiles cannot be allocated.
    bool Create(int cx, int cy, QRgb color);

    bool isNull() const { return m_nWidth == 0; }
    int width() const { return m_nWidth; }
    int height() const { return m_nHeight; }
    QSize size() const { return {m_nWidth, m_nHeight}; }
    QRect rect() const { return {0, 0, m_nWidth, m_nHeight}; }

    QRgb Pixel(int x, int y) const;
    // Each of these is clipped to the bitmap.
    void Plot(int x, int y, QRgb color) {
        if (static_cast<unsigned>(x) >= static_cast<unsigned>(m_nWidth) ||
            static_cast<unsigned>(y) >= static_cast<unsigned>(m_nHeight))
            return;
        const auto ux = static_cast<unsigned>(x), uy = static_cast<unsigned>(y);
        Tile& tile = TileAt(static_cast<int>(ux / kTile), static_cast<int>(uy / kTile));
        if (tile.AllOf(color))
            return;
        Store(tile, (uy % kTile) * kTile + ux % kTile, 1, color);
    }
    void Span(int y, int x0, int x1, QRgb color); // x0..x1 of row y
    void Fill(int x, int y, int cx, int cy, QRgb color);

    // The pixels of a line in one colour. It keeps the tile it wrote last with the colour's
    // place there, so that another pixel in that tile costs a store. It lives within one
    // line: nothing else may write to the bitmap between its pixels. Each pixel is clipped to
    // the bitmap.
    class CDots {
    public:
        CDots(CTiledImage& image, QRgb color) : m_image(image), m_color(color) {}
        void Plot(int x, int y) {
            if (static_cast<unsigned>(x) >= static_cast<unsigned>(m_image.m_nWidth) ||
                static_cast<unsigned>(y) >= static_cast<unsigned>(m_image.m_nHeight))
                return;
            const auto ux = static_cast<unsigned>(x), uy = static_cast<unsigned>(y);
            if (ux / kTile != m_nColumn || uy / kTile != m_nRow)
                Enter(ux / kTile, uy / kTile);
            const std::size_t i = (uy % kTile) * kTile + ux % kTile;
            if (m_pIndices != nullptr)
                m_pIndices[i] = m_nIndex;
            else if (m_pPixels != nullptr)
                m_pPixels[i] = m_color;
            else
                return; // the tile is all this colour
            ++m_image.m_nWritten;
        }

    private:
        void Enter(unsigned nColumn, unsigned nRow);

        CTiledImage& m_image;
        QRgb m_color;
        unsigned m_nColumn = ~0u, m_nRow = ~0u; // the tile it writes
        std::uint8_t* m_pIndices = nullptr;     // its indices, when it has a palette
        QRgb* m_pPixels = nullptr;              // or its colours
        std::uint8_t m_nIndex = 0;
    };
    CDots Dots(QRgb color) { return CDots(*this, color); }

    // Many short rows of one colour, as a text's glyphs make them. It keeps the tile it wrote
    // last with the colour's index there, so that another row in that tile costs a store. It
    // lives within one text: nothing else may write to the bitmap between its rows. Each row
    // is clipped to the bitmap.
    class CInk {
    public:
        CInk(CTiledImage& image, QRgb color) : m_image(image), m_color(color) {}
        void Span(int y, int x0, int x1); // x0..x1 of row y
        // Rows {y, x0, x1} relative to (x, y), all inside box (relative too), at once when
        // the box lies inside one tile of the bitmap that keeps a palette; false, with
        // nothing written, otherwise.
        template <class Runs> bool Stamp(int x, int y, const QRect& box, const Runs& runs);

    private:
        // Makes the tile the last one, with the colour's index in its palette (grown as
        // needed); false, with no last tile, once the tile keeps colours.
        bool Enter(Tile& tile);
        // A write to a tile other than the last one, through its palette.
        void Write(Tile& tile, std::size_t i, std::size_t n);

        CTiledImage& m_image;
        QRgb m_color;
        const Tile* m_pTile = nullptr; // the last tile written, when it has a palette
        std::uint8_t m_nIndex = 0;     // the colour's index in that palette
    };
    CInk Ink(QRgb color) { return CInk(*this, color); }

    // The stamp's circle with its box's top-left corner at (l, t), outlined in pen and filled
    // with brush, clipped to the bitmap. In a tile that keeps a palette each row's part is one
    // copy of the stamp's indices for the two colours' places there.
    void Circle(int l, int t, const raster::CCircleStamp& stamp, QRgb pen, QRgb brush);

    // The pixels of a rectangle inside the bitmap, as an image.
    QImage ToImage(const QRect& r) const;
    QImage copy() const { return ToImage(rect()); }
    // Paints the part from of the bitmap (clipped to it) with its top-left corner at to.
    void Paint(QPainter& painter, QPoint to, const QRect& from) const;

    // Packs each tile of at most four colours into two bits a pixel, a quarter of its room,
    // and gives up the blocks kept for later tiles: for a bitmap that stands as it is for a
    // while. Its pixels read as before; a tile written again is unpacked first.
    void Pack();

    // Pixel blocks in use, and the bytes they hold (with their palettes), for measuring memory.
    std::size_t StoredTiles() const;
    std::size_t StoredBytes() const;
    // Pixels stored since the count was last cleared (a whole tile made one colour again
    // counts one), for measuring what a drawing costs at the least.
    std::uint64_t WrittenPixels() const { return m_nWritten; }
    void ClearWrittenPixels() { m_nWritten = 0; }

private:
    static constexpr std::size_t kTilePixels = static_cast<std::size_t>(kTile) * kTile;
    static constexpr std::size_t kMaxPalette = 256;

    static constexpr std::size_t kPackedBytes = kTilePixels / 4;
    static constexpr std::size_t kMaxPacked = 4; // colours a packed tile may have

    // A tile holds one colour, or indices into its palette (a byte each, or packed four to a
    // byte), or colours; pixels row after row.
    struct Tile {
        QRgb color = 0;                          // every pixel, while it stores none
        std::unique_ptr<std::uint8_t[]> indices; // kTilePixels, while it has a palette
        std::vector<QRgb> palette;               // the colours the indices name
        std::unique_ptr<QRgb[]> pixels;          // kTilePixels, once it has more colours
        std::unique_ptr<std::uint8_t[]> packed;  // kPackedBytes, the indices packed
        bool Stored() const { return indices || pixels || packed; }
        // Every pixel is c already, so a write of c changes nothing.
        bool AllOf(QRgb c) const { return !Stored() && color == c; }
        QRgb At(std::size_t i) const {
            if (pixels)
                return pixels[i];
            if (indices)
                return palette[indices[i]];
            return palette[(packed[i / 4] >> (2 * (i % 4))) & 3];
        }
    };
    // A packed tile's indices a byte each again, before a write; and the packed indices set
    // out a byte each.
    void Unpack(Tile& tile);
    static void UnpackIndices(const std::uint8_t* pPacked, std::uint8_t* pIndices);
    // What a write of color into the tile stores: its index in the palette (the palette made
    // from the tile's colour, or grown, as needed), or -1 once the tile holds colours.
    int Prepare(Tile& tile, QRgb color);
    Tile& TileAt(int tx, int ty) { return m_tiles[static_cast<std::size_t>(ty) * m_nColumns + tx]; }
    const Tile& TileAt(int tx, int ty) const {
        return m_tiles[static_cast<std::size_t>(ty) * m_nColumns + tx];
    }
    // Stores the colour at pixels [i, i + n) of the tile: at once when the tile's palette
    // starts with it among its first few colours (a drawing of the tree has a handful), else
    // through the palette, which it may grow or give up.
    void Store(Tile& tile, std::size_t i, std::size_t n, QRgb color) {
        if (tile.indices) {
            const std::size_t nScan = std::min<std::size_t>(tile.palette.size(), 8);
            for (std::size_t k = 0; k < nScan; ++k)
                if (tile.palette[k] == color) {
                    std::fill_n(tile.indices.get() + i, n, static_cast<std::uint8_t>(k));
                    m_nWritten += n;
                    return;
                }
        }
        StoreThroughPalette(tile, i, n, color);
    }
    void StoreThroughPalette(Tile& tile, std::size_t i, std::size_t n, QRgb color);
    // For a short row of n bytes (1 to 16): calls move(word) with a word of the widest of 8,
    // 4, 2 and 1 bytes that n reaches. Two such words, one at each end of the row, overlap as
    // needed to cover it.
    template <class Move> static void ByOverlappingWords(std::size_t n, Move move) {
        if (n >= 8)
            move(std::uint64_t{});
        else if (n >= 4)
            move(std::uint32_t{});
        else if (n >= 2)
            move(std::uint16_t{});
        else if (n == 1)
            move(std::uint8_t{});
    }
    // Sets n indices from p, without a call for the short rows of a glyph or an outline.
    static void SetIndices(std::uint8_t* p, std::size_t n, std::uint8_t nIndex) {
        if (n > 16) {
            std::fill_n(p, n, nIndex);
            return;
        }
        ByOverlappingWords(n, [&](auto word) {
            word = static_cast<decltype(word)>(0x0101010101010101ULL) * nIndex;
            std::memcpy(p, &word, sizeof word);
            std::memcpy(p + n - sizeof word, &word, sizeof word);
        });
    }
    // Copies n indices from src to p, without a call for the short rows of a circle.
    static void CopyIndices(std::uint8_t* p, const std::uint8_t* src, std::size_t n) {
        if (n > 16) {
            std::memcpy(p, src, n);
            return;
        }
        ByOverlappingWords(n, [&](auto word) {
            std::memcpy(&word, src, sizeof word);
            std::memcpy(p, &word, sizeof word);
            std::memcpy(&word, src + n - sizeof word, sizeof word);
            std::memcpy(p + n - sizeof word, &word, sizeof word);
        });
    }
    // The part of the stamp's circle at (l, t) that falls in the tile's pixels part.
    void CircleInTile(Tile& tile, const QRect& part, int l, int t,
                      const raster::CCircleStamp& stamp, QRgb pen, QRgb brush);
    // The tile becomes one colour again; its blocks are kept for the next tiles that need one.
    void Flatten(Tile& tile, QRgb color);

    int m_nWidth = 0, m_nHeight = 0, m_nColumns = 0, m_nRows = 0;
    std::vector<Tile> m_tiles;
    std::vector<std::unique_ptr<std::uint8_t[]>> m_spareIndices;
    std::vector<std::unique_ptr<QRgb[]>> m_spare;
    std::uint64_t m_nWritten = 0;
};

template <class Runs>
bool CTiledImage::CInk::Stamp(int x, int y, const QRect& box, const Runs& runs) {
    const int left = x + box.left(), top = y + box.top();
    const int right = x + box.right(), bottom = y + box.bottom();
    if (left < 0 || top < 0 || right >= m_image.m_nWidth || bottom >= m_image.m_nHeight ||
        left / kTile != right / kTile || top / kTile != bottom / kTile)
        return false;
    Tile& tile = m_image.TileAt(left / kTile, top / kTile);
    if (&tile != m_pTile) {
        if (tile.AllOf(m_color))
            return true; // all of it is this colour already
        if (!Enter(tile))
            return false;
    }
    // Where (x, y) falls, counted from the tile's corner.
    const std::ptrdiff_t origin =
        std::ptrdiff_t{y - top / kTile * kTile} * kTile + (x - left / kTile * kTile);
    std::uint8_t* pIndices = tile.indices.get();
    std::size_t nWritten = 0;
    for (const auto& run : runs) {
        const auto n = static_cast<std::size_t>(run.x1 - run.x0 + 1);
        SetIndices(pIndices + (origin + std::ptrdiff_t{run.y} * kTile + run.x0), n, m_nIndex);
        nWritten += n;
    }
    m_image.m_nWritten += nWritten;
    return true;
}

inline void CTiledImage::CInk::Span(int y, int x0, int x1) {
    if (static_cast<unsigned>(y) >= static_cast<unsigned>(m_image.m_nHeight))
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_image.m_nWidth - 1);
    const auto uy = static_cast<unsigned>(y);
    const std::size_t row = static_cast<std::size_t>(uy % kTile) * kTile;
    while (x0 <= x1) {
        const auto ux = static_cast<unsigned>(x0);
        const int end = std::min(x1, static_cast<int>(ux | (kTile - 1)));
        Tile& tile = m_image.TileAt(static_cast<int>(ux / kTile), static_cast<int>(uy / kTile));
        const std::size_t i = row + ux % kTile, n = static_cast<std::size_t>(end - x0 + 1);
        if (&tile == m_pTile) {
            SetIndices(tile.indices.get() + i, n, m_nIndex);
            m_image.m_nWritten += n;
        } else if (!tile.AllOf(m_color)) {
            Write(tile, i, n);
        }
        x0 = end + 1;
    }
}

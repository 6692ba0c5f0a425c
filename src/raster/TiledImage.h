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
#include <memory>
#include <vector>

class QPainter;

class CTiledImage {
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
        if (!tile.Stored() && tile.color == color)
            return;
        Store(tile, (uy % kTile) * kTile + ux % kTile, 1, color);
    }
    void Span(int y, int x0, int x1, QRgb color); // x0..x1 of row y
    void Fill(int x, int y, int cx, int cy, QRgb color);

    // The pixels of a rectangle inside the bitmap, as an image.
    QImage ToImage(const QRect& r) const;
    QImage copy() const { return ToImage(rect()); }
    // Paints the part from of the bitmap (clipped to it) with its top-left corner at to.
    void Paint(QPainter& painter, QPoint to, const QRect& from) const;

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

    // A tile holds one colour, or indices into its palette, or colours; pixels row after row.
    struct Tile {
        QRgb color = 0;                          // every pixel, while it stores none
        std::unique_ptr<std::uint8_t[]> indices; // kTilePixels, while it has a palette
        std::vector<QRgb> palette;               // the colours the indices name
        std::unique_ptr<QRgb[]> pixels;          // kTilePixels, once it has more colours
        bool Stored() const { return indices || pixels; }
        QRgb At(std::size_t i) const { return pixels ? pixels[i] : palette[indices[i]]; }
    };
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
    // The tile becomes one colour again; its blocks are kept for the next tiles that need one.
    void Flatten(Tile& tile, QRgb color);

    int m_nWidth = 0, m_nHeight = 0, m_nColumns = 0, m_nRows = 0;
    std::vector<Tile> m_tiles;
    std::vector<std::unique_ptr<std::uint8_t[]>> m_spareIndices;
    std::vector<std::unique_ptr<QRgb[]>> m_spare;
    std::uint64_t m_nWritten = 0;
};

/*
 * Moves the tiles of a bitmap between four states: one colour, byte indices into a palette, those
 * indices packed, and plain colours. A write passes through Prepare unless the tile's block and
 * the colour's index are already at hand; Prepare may allocate, unpack or replace the block, so
 * pointers into a tile are taken after it. Flatten leads back to one colour and hands blocks to
 * two spare lists, from which Block serves later tiles. Pack shrinks tiles of few colours and
 * empties those lists. Pixel, ToImage and Paint read every state without changing it.
 */
#include "raster/TiledImage.h"

#include "raster/CircleStamp.h"

#include <QPainter>

#include <algorithm>
#include <new>

namespace {
constexpr int kTile = CTiledImage::kTile;

// A block from the spares, or a new one.
template <class T>
std::unique_ptr<T[]> Block(std::vector<std::unique_ptr<T[]>>& spare, std::size_t n) {
    // A spare still holds its former tile's values and a new block is uninitialised, so the caller
    // must set all n elements. Each list holds blocks of one size, which is why n matters only for
    // a new one.
    if (spare.empty())
        return std::make_unique_for_overwrite<T[]>(n);
    std::unique_ptr<T[]> block = std::move(spare.back());
    spare.pop_back();
    return block;
}
} // namespace

// The tiles are built aside and moved in only once allocated, so a failed call leaves the previous
// bitmap as it was.
bool CTiledImage::Create(int cx, int cy, QRgb color) {
    if (cx <= 0 || cy <= 0)
        return false;
    // Rounded up, so that a partial tile covers the remainder: a width of 130 gives (130 + 63) /
    // 64 = 3 columns.
    const int nColumns = (cx + kTile - 1) / kTile, nRows = (cy + kTile - 1) / kTile;
    std::vector<Tile> tiles;
    try {
        tiles.resize(static_cast<std::size_t>(nColumns) * nRows);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (Tile& tile : tiles)
        tile.color = color;
    m_tiles = std::move(tiles);
    m_spare.clear();
    m_spareIndices.clear();
    m_nWidth = cx, m_nHeight = cy, m_nColumns = nColumns, m_nRows = nRows;
    return true;
}

// The order of the steps matters: a packed tile has its indices set out first, a tile of one
// colour gets a block next, and only then can a tile without colours of its own be taken to have
// indices and a palette. An index returned earlier for the same tile stands only while the tile
// keeps its palette.
int CTiledImage::Prepare(Tile& tile, QRgb color) {
    if (tile.packed)
        Unpack(tile);
    if (!tile.Stored()) {
        tile.indices = Block(m_spareIndices, kTilePixels);
        // Index 0 names the tile's former colour, the palette's first entry, so every pixel still
        // reads as it did.
        std::fill_n(tile.indices.get(), kTilePixels, std::uint8_t{0});
        tile.palette.reserve(8); // a tile of the tree's picture has a handful of colours
        tile.palette.assign(1, tile.color);
        m_nWritten += kTilePixels;
    }
    if (tile.pixels)
        return -1;
    // A colour is added only when this search misses it, so a palette holds no colour twice.
    const auto found = std::find(tile.palette.begin(), tile.palette.end(), color);
    if (found != tile.palette.end())
        return static_cast<int>(found - tile.palette.begin());
    // With at most 256 entries the highest index is 255, which still fits a byte.
    if (tile.palette.size() < kMaxPalette) {
        tile.palette.push_back(color);
        return static_cast<int>(tile.palette.size() - 1);
    }
    // A 257th colour: the tile keeps colours from now on.
    tile.pixels = Block(m_spare, kTilePixels);
    // The colours are looked up while the indices and the palette still exist; both are given up
    // just below.
    for (std::size_t i = 0; i < kTilePixels; ++i)
        tile.pixels[i] = tile.palette[tile.indices[i]];
    m_nWritten += kTilePixels;
    // The move leaves the tile's indices null, so a tile that keeps colours is never taken for an
    // indexed one.
    m_spareIndices.push_back(std::move(tile.indices));
    tile.palette = std::vector<QRgb>();
    return -1;
}

void CTiledImage::StoreThroughPalette(Tile& tile, std::size_t i, std::size_t n, QRgb color) {
    // Must come before either pointer is read, as it can create the indices or swap them for
    // colours.
    const int nIndex = Prepare(tile, color);
    if (nIndex >= 0)
        std::fill_n(tile.indices.get() + i, n, static_cast<std::uint8_t>(nIndex));
    else
        std::fill_n(tile.pixels.get() + i, n, color);
    m_nWritten += n;
}

bool CTiledImage::CInk::Enter(Tile& tile) {
    const int nIndex = m_image.Prepare(tile, m_color);
    if (nIndex < 0) {
        // With no last tile, later rows in this tile come back through Write, which stores colours
        // instead of indices.
        m_pTile = nullptr;
        return false;
    }
    m_pTile = &tile;
    m_nIndex = static_cast<std::uint8_t>(nIndex);
    return true;
}

void CTiledImage::CInk::Write(Tile& tile, std::size_t i, std::size_t n) {
    if (Enter(tile))
        SetIndices(tile.indices.get() + i, n, m_nIndex);
    else
        std::fill_n(tile.pixels.get() + i, n, m_color);
    m_image.m_nWritten += n;
}

void CTiledImage::CDots::Enter(unsigned nColumn, unsigned nRow) {
    // The place is noted even if the tile turns out to need no writes, so the line's next pixels
    // there don't enter it again. Both pointers then stay null, which Plot takes as nothing to
    // store.
    m_nColumn = nColumn;
    m_nRow = nRow;
    m_pIndices = nullptr;
    m_pPixels = nullptr;
    Tile& tile = m_image.TileAt(static_cast<int>(nColumn), static_cast<int>(nRow));
    if (tile.AllOf(m_color))
        return;
    const int nIndex = m_image.Prepare(tile, m_color);
    if (nIndex >= 0) {
        m_pIndices = tile.indices.get();
        m_nIndex = static_cast<std::uint8_t>(nIndex);
    } else {
        m_pPixels = tile.pixels.get();
    }
}

void CTiledImage::Circle(int l, int t, const raster::CCircleStamp& stamp, QRgb pen, QRgb brush) {
    // After clipping no coordinate is negative, so the divisions below give the right tiles even
    // when l or t is negative.
    const QRect box = QRect(l, t, stamp.Width(), stamp.Height()) & rect();
    if (box.isEmpty())
        return;
    for (int ty = box.top() / kTile; ty <= box.bottom() / kTile; ++ty)
        for (int tx = box.left() / kTile; tx <= box.right() / kTile; ++tx)
            CircleInTile(TileAt(tx, ty), box & QRect(tx * kTile, ty * kTile, kTile, kTile), l, t,
                         stamp, pen, brush);
}

void CTiledImage::CircleInTile(Tile& tile, const QRect& part, int l, int t,
                               const raster::CCircleStamp& stamp, QRgb pen, QRgb brush) {
    // Each row's pixels in this part, from the box's left edge.
    const auto span = [&](int y, int& from, int& to) {
        // The row's ends are inclusive columns of the stamp. With l = 60 and a part starting at x
        // = 64, from is at least 4; a row that misses the part gives from > to and is skipped.
        const raster::CCircleStamp::Row& row = stamp.RowAt(y - t);
        from = std::max(row.left, part.left() - l);
        to = std::min(row.right, part.right() - l);
        return from <= to;
    };
    // The tile gives both colours a place when a row with an inside reaches it, and the
    // outline's alone when only rows of outline do (none if it is all that colour already).
    bool bInside = false, bOutline = false;
    // Stops at the first row with an inside, since that settles that both colours are needed.
    for (int y = part.top(); y <= part.bottom() && !bInside; ++y) {
        int from, to;
        if (span(y, from, to))
            (stamp.RowAt(y - t).HasInside() ? bInside : bOutline) = true;
    }
    if (!bInside && (!bOutline || tile.AllOf(pen)))
        return;
    const int nPen = Prepare(tile, pen);
    // This second call can turn the tile to colours and leave nPen without meaning, so the choice
    // of how to write is made from the tile's state after both calls.
    const int nBrush = bInside ? Prepare(tile, brush) : nPen;
    // The tile's top-left corner in the bitmap: a part starting at x = 130 gives 130 / 64 * 64 =
    // 128.
    const int tx0 = part.left() / kTile * kTile, ty0 = part.top() / kTile * kTile;
    const std::size_t nWidth = static_cast<std::size_t>(stamp.Width());
    // The stamp's rows of indices, for a tile that keeps a palette and a box small enough.
    const std::uint8_t* from = tile.pixels ? nullptr
                                           : stamp.Indices(static_cast<std::uint8_t>(nPen),
                                                           static_cast<std::uint8_t>(nBrush));
    for (int y = part.top(); y <= part.bottom(); ++y) {
        int x0, x1;
        if (!span(y, x0, x1))
            continue;
        // The first pixel's place in the tile: l + x0 is its x in the bitmap, so l = 60, x0 = 4
        // and tx0 = 64 give column 0.
        const std::size_t i =
            static_cast<std::size_t>(y - ty0) * kTile + static_cast<std::size_t>(l + x0 - tx0);
        const auto n = static_cast<std::size_t>(x1 - x0 + 1);
        // The outline's and the inside's parts of the row, written from p, the place of x0.
        const auto parts = [&](auto* p, auto nOutline, auto nInside) {
            stamp.RowAt(y - t).Parts(x0, x1, [&](int a, int b, bool bInside) {
                std::fill_n(p + (a - x0), b - a + 1, bInside ? nInside : nOutline);
            });
        };
        if (from != nullptr)
            CopyIndices(
                tile.indices.get() + i,
                from + static_cast<std::size_t>(y - t) * nWidth + static_cast<std::size_t>(x0), n);
        else if (tile.indices)
            parts(tile.indices.get() + i, static_cast<std::uint8_t>(nPen),
                  static_cast<std::uint8_t>(nBrush));
        else
            parts(tile.pixels.get() + i, pen, brush);
        m_nWritten += n;
    }
}

// Works from any state. Index and colour blocks go to the spares, while a packed block, being of
// another size, is freed.
void CTiledImage::Flatten(Tile& tile, QRgb color) {
    tile.color = color;
    ++m_nWritten;
    if (tile.indices)
        m_spareIndices.push_back(std::move(tile.indices));
    if (tile.pixels)
        m_spare.push_back(std::move(tile.pixels));
    tile.packed.reset();
    tile.palette.clear(); // its room is kept for the next redraw
}

void CTiledImage::Pack() {
    for (Tile& tile : m_tiles) {
        // Passes over tiles of one colour, of plain colours or already packed, which have no
        // indices, and palettes whose indices would not fit two bits.
        if (!tile.indices || tile.palette.size() > kMaxPacked)
            continue;
        auto packed = std::make_unique<std::uint8_t[]>(kPackedBytes);
        const std::uint8_t* p = tile.indices.get();
        // The first pixel takes the lowest bits: indices 1, 0, 2, 3 give 1 + 0 + 32 + 192 = 225.
        // UnpackIndices and Tile::At rely on this order.
        for (std::size_t i = 0; i < kPackedBytes; ++i, p += 4)
            packed[i] = static_cast<std::uint8_t>(p[0] | p[1] << 2 | p[2] << 4 | p[3] << 6);
        tile.packed = std::move(packed);
    }
    // The blocks given up only once every packed one is made, so that no packed block takes
    // part of a block given up and the room they held is whole again.
    for (Tile& tile : m_tiles)
        if (tile.packed)
            tile.indices.reset();
    // Clearing a list frees its blocks; the palettes stay in their tiles, as packed indices still
    // name colours through them.
    m_spareIndices.clear();
    m_spareIndices.shrink_to_fit();
    m_spare.clear();
    m_spare.shrink_to_fit();
}

// Takes bare pointers so that Paint can unpack into its own scratch block and leave the tile
// packed.
void CTiledImage::UnpackIndices(const std::uint8_t* pPacked, std::uint8_t* pIndices) {
    for (std::size_t i = 0; i < kPackedBytes; ++i, pIndices += 4) {
        const std::uint8_t b = pPacked[i];
        pIndices[0] = b & 3, pIndices[1] = (b >> 2) & 3, pIndices[2] = (b >> 4) & 3;
        pIndices[3] = b >> 6;
    }
}

void CTiledImage::Unpack(Tile& tile) {
    tile.indices = Block(m_spareIndices, kTilePixels);
    UnpackIndices(tile.packed.get(), tile.indices.get());
    tile.packed.reset();
}

// The point must lie inside the bitmap; nothing is clipped here.
QRgb CTiledImage::Pixel(int x, int y) const {
    const Tile& tile = TileAt(x / kTile, y / kTile);
    return tile.Stored() ? tile.At(static_cast<std::size_t>(y % kTile) * kTile + x % kTile)
                         : tile.color;
}

void CTiledImage::Span(int y, int x0, int x1, QRgb color) {
    if (y < 0 || y >= m_nHeight)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_nWidth - 1);
    const int ty = y / kTile, row = y % kTile;
    // One piece per tile: 60..130 is written as 60..63, 64..127 and 128..130. A span wholly
    // outside has x0 > x1 after clipping and writes nothing.
    while (x0 <= x1) {
        const int tx = x0 / kTile, end = std::min(x1, tx * kTile + kTile - 1);
        Tile& tile = TileAt(tx, ty);
        if (!tile.AllOf(color))
            Store(tile,
                  static_cast<std::size_t>(row) * kTile + static_cast<std::size_t>(x0 % kTile),
                  static_cast<std::size_t>(end - x0 + 1), color);
        x0 = end + 1;
    }
}

void CTiledImage::Fill(int x, int y, int cx, int cy, QRgb color) {
    const QRect r = QRect(x, y, cx, cy) & rect();
    if (r.isEmpty())
        return;
    if (r == rect()) { // the whole bitmap, as a redraw clears it
        for (Tile& tile : m_tiles)
            Flatten(tile, color);
        return;
    }
    for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty) {
        // The rows of this tile row that the fill covers, and whether they are all its rows
        // (a tile cut by the bitmap's edge is whole when the fill reaches the edge).
        const int top = std::max(r.top(), ty * kTile);
        // QRect's bottom and right are inclusive, hence the - 1 in these limits.
        const int bottom = std::min(r.bottom(), ty * kTile + kTile - 1);
        const bool allRows =
            top == ty * kTile && bottom == std::min(ty * kTile + kTile, m_nHeight) - 1;
        for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx) {
            const int left = std::max(r.left(), tx * kTile);
            const int right = std::min(r.right(), tx * kTile + kTile - 1);
            // In a bitmap 100 wide the second column's limit is min(128, 100) - 1 = 99, so a fill
            // reaching x = 99 covers that tile and its block can be given up.
            if (allRows && left == tx * kTile &&
                right == std::min(tx * kTile + kTile, m_nWidth) - 1) {
                Flatten(TileAt(tx, ty), color); // wholly covered: one colour again
                continue;
            }
            for (int row = top; row <= bottom; ++row)
                Span(row, left, right, color);
        }
    }
}

QImage CTiledImage::ToImage(const QRect& r) const {
    QImage image(r.size(), QImage::Format_RGB32);
    // An empty rectangle or a failed allocation gives a null image, returned as it is.
    if (image.isNull())
        return image;
    for (int y = 0; y < r.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < r.width(); ++x)
            line[x] = Pixel(r.x() + x, r.y() + y);
    }
    return image;
}

void CTiledImage::Paint(QPainter& painter, QPoint to, const QRect& from) const {
    const QRect r = from & rect();
    if (r.isEmpty())
        return;
    // Taken from the unclipped corner, so that clipping doesn't move the picture: with from
    // starting at x = -10 and to at 0, the bitmap's column 0 lands at 10.
    const QPoint shift = to - from.topLeft();
    const auto scratch = std::make_unique_for_overwrite<QRgb[]>(kTilePixels);
    const auto scratchIndices = std::make_unique_for_overwrite<std::uint8_t[]>(kTilePixels);
    for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty) {
        // Neighbouring tiles of one colour along the row are filled as one rectangle.
        QRect run;
        QRgb runColor = 0;
        const auto fillRun = [&] {
            if (!run.isNull())
                painter.fillRect(run.translated(shift), QColor(runColor));
            run = QRect();
        };
        for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx) {
            const QRect tileRect(tx * kTile, ty * kTile, kTile, kTile);
            const QRect part = r & tileRect;
            const Tile& tile = TileAt(tx, ty);
            if (!tile.Stored()) {
                // The run is painted before runColor changes, because fillRun reads the colour
                // when it is called.
                if (!run.isNull() && tile.color != runColor)
                    fillRun();
                run = run.isNull() ? part : run | part;
                runColor = tile.color;
                continue;
            }
            // Ends the run before a stored tile; otherwise the next tile of one colour would
            // stretch the run's rectangle across this one.
            fillRun();
            // An indexed tile is shown through a block of its colours.
            const QRgb* pixels = tile.pixels.get();
            const std::uint8_t* indices = tile.indices.get();
            if (tile.packed) {
                UnpackIndices(tile.packed.get(), scratchIndices.get());
                indices = scratchIndices.get();
            }
            if (indices != nullptr) {
                for (std::size_t i = 0; i < kTilePixels; ++i)
                    scratch[i] = tile.palette[indices[i]];
                pixels = scratch.get();
            }
            // Wraps the pixels without copying them, so the scratch block must stay unchanged
            // until drawImage returns; the next indexed tile reuses it.
            const QImage block(reinterpret_cast<const uchar*>(pixels), kTile, kTile, kTile * 4,
                               QImage::Format_RGB32);
            painter.drawImage(part.topLeft() + shift, block, part.translated(-tileRect.topLeft()));
        }
        // Paints the run that reaches the right end of this tile row.
        fillRun();
    }
}

std::size_t CTiledImage::StoredTiles() const {
    return static_cast<std::size_t>(
        std::count_if(m_tiles.begin(), m_tiles.end(), [](const Tile& t) { return t.Stored(); }));
}

// An indexed tile counts 4096 bytes, a packed one 1024 and one of colours 16384, plus the room of
// its palette. Spare blocks, tile headers and the palette room kept by tiles of one colour are
// left out.
std::size_t CTiledImage::StoredBytes() const {
    std::size_t nBytes = 0;
    for (const Tile& tile : m_tiles)
        if (tile.Stored())
            nBytes += (tile.indices ? kTilePixels : 0) + (tile.packed ? kPackedBytes : 0) +
                      (tile.pixels ? kTilePixels * sizeof(QRgb) : 0) +
                      tile.palette.capacity() * sizeof(QRgb);
    return nBytes;
}

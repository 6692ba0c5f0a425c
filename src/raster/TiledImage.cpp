#include "raster/TiledImage.h"

#include <QPainter>

#include <algorithm>
#include <new>

namespace {
constexpr int kTile = CTiledImage::kTile;
constexpr std::size_t kTilePixels = static_cast<std::size_t>(kTile) * kTile;
} // namespace

bool CTiledImage::Create(int cx, int cy, QRgb color) {
    if (cx <= 0 || cy <= 0)
        return false;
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
    m_nWidth = cx, m_nHeight = cy, m_nColumns = nColumns, m_nRows = nRows;
    return true;
}

QRgb* CTiledImage::Pixels(Tile& tile) {
    if (!tile.pixels) {
        if (!m_spare.empty()) {
            tile.pixels = std::move(m_spare.back());
            m_spare.pop_back();
        } else {
            tile.pixels = std::make_unique_for_overwrite<QRgb[]>(kTilePixels);
        }
        std::fill_n(tile.pixels.get(), kTilePixels, tile.color);
        m_nWritten += kTilePixels;
    }
    return tile.pixels.get();
}

void CTiledImage::Flatten(Tile& tile, QRgb color) {
    tile.color = color;
    ++m_nWritten;
    if (tile.pixels)
        m_spare.push_back(std::move(tile.pixels));
}

QRgb CTiledImage::Pixel(int x, int y) const {
    const Tile& tile = TileAt(x / kTile, y / kTile);
    return tile.pixels ? tile.pixels[static_cast<std::size_t>(y % kTile) * kTile + x % kTile]
                       : tile.color;
}

void CTiledImage::Plot(int x, int y, QRgb color) {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return;
    Tile& tile = TileAt(x / kTile, y / kTile);
    if (!tile.pixels && tile.color == color)
        return;
    Pixels(tile)[static_cast<std::size_t>(y % kTile) * kTile + x % kTile] = color;
    ++m_nWritten;
}

void CTiledImage::Span(int y, int x0, int x1, QRgb color) {
    if (y < 0 || y >= m_nHeight)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_nWidth - 1);
    const int ty = y / kTile, row = y % kTile;
    while (x0 <= x1) {
        const int tx = x0 / kTile, end = std::min(x1, tx * kTile + kTile - 1);
        Tile& tile = TileAt(tx, ty);
        if (tile.pixels || tile.color != color) {
            QRgb* line = Pixels(tile) + static_cast<std::size_t>(row) * kTile;
            std::fill(line + x0 % kTile, line + end % kTile + 1, color);
            m_nWritten += static_cast<std::uint64_t>(end % kTile - x0 % kTile + 1);
        }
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
        const int bottom = std::min(r.bottom(), ty * kTile + kTile - 1);
        const bool allRows =
            top == ty * kTile && bottom == std::min(ty * kTile + kTile, m_nHeight) - 1;
        for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx) {
            const int left = std::max(r.left(), tx * kTile);
            const int right = std::min(r.right(), tx * kTile + kTile - 1);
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
    const QPoint shift = to - from.topLeft();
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
            if (!tile.pixels) {
                if (!run.isNull() && tile.color != runColor)
                    fillRun();
                run = run.isNull() ? part : run | part;
                runColor = tile.color;
                continue;
            }
            fillRun();
            const QImage block(reinterpret_cast<const uchar*>(tile.pixels.get()), kTile, kTile,
                               kTile * 4, QImage::Format_RGB32);
            painter.drawImage(part.topLeft() + shift, block, part.translated(-tileRect.topLeft()));
        }
        fillRun();
    }
}

std::size_t CTiledImage::StoredTiles() const {
    return static_cast<std::size_t>(
        std::count_if(m_tiles.begin(), m_tiles.end(), [](const Tile& t) { return !!t.pixels; }));
}

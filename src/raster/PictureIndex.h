#pragma once

// The calls of a recorded picture by the area they cover, for drawing a part of a large
// picture in time that follows the part: a grid of square cells over the picture's extent,
// each listing the calls whose bounds meet it, and for drawing a picture far smaller than
// its pixels, the last call drawn in each cell at every coarser level, each level's cells
// twice the side of the level below.

#include <QRect>

#include <cstddef>
#include <cstdint>
#include <vector>

class CDrawnPicture;

class CPictureIndex {
public:
    // Indexes the picture's calls afresh, in place of whatever was indexed before.
    void Build(const CDrawnPicture& picture);

    // Every pixel the calls set; empty when they set none.
    QRect Extent() const { return m_extent; }

    // The calls whose bounds meet the area, each once, in the order they were drawn.
    std::vector<std::uint32_t> CallsIn(const QRect& area) const;

    // The coarse levels: level 0 is the grid itself.
    int Levels() const { return static_cast<int>(m_levels.size()); }
    int CellSide(int nLevel) const { return 1 << (m_nShift + nLevel); }
    // The cells of a level that meet the area, as a rectangle of cell numbers.
    QRect CellsIn(int nLevel, const QRect& area) const;
    // The last call drawn in a cell of the level, plus one; 0 for an empty cell.
    std::uint32_t Top(int nLevel, int nColumn, int nRow) const {
        const Level& level = m_levels[static_cast<std::size_t>(nLevel)];
        return level.top[static_cast<std::size_t>(nRow) * level.nColumns + nColumn];
    }
    // The cell's rectangle in the picture's pixels.
    QRect CellRect(int nLevel, int nColumn, int nRow) const {
        const int side = CellSide(nLevel);
        return QRect(m_extent.x() + nColumn * side, m_extent.y() + nRow * side, side, side);
    }

    // What the index holds, in bytes.
    std::size_t Bytes() const;

private:
    struct Level {
        int nColumns = 0, nRows = 0;
        std::vector<std::uint32_t> top;
    };
    // The cells the rectangle meets, clamped to the grid.
    QRect GridCells(const QRect& r) const { return CellsIn(0, r); }

    QRect m_extent;
    int m_nShift = 0;                   // a grid cell's side is 2 to this power
    std::vector<std::uint32_t> m_start; // cell i lists m_calls[m_start[i] .. m_start[i + 1])
    std::vector<std::uint32_t> m_calls;
    std::vector<std::uint32_t> m_next; // where a build puts each cell's next call
    std::vector<Level> m_levels;
    mutable std::vector<std::uint32_t> m_seen; // the query that last listed each call
    mutable std::uint32_t m_nQuery = 0;
};

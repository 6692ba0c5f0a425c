#include "raster/PictureIndex.h"

#include "raster/DrawCall.h"
#include "raster/DrawnPicture.h"

#include <algorithm>
#include <cmath>

namespace {

// About this many calls to a cell, and cells no smaller than this.
constexpr double kCallsPerCell = 2.0;
constexpr int kMinCell = 16;

} // namespace

CPictureIndex::CPictureIndex(const CDrawnPicture& picture) {
    const std::size_t nCalls = picture.Count();
    std::vector<QRect> bounds(nCalls);
    for (std::size_t i = 0; i < nCalls; ++i) {
        bounds[i] = picture.Bounds(i);
        m_extent |= bounds[i];
    }
    m_seen.assign(nCalls, 0);
    Level grid;
    if (!m_extent.isEmpty()) {
        const double area = static_cast<double>(m_extent.width()) * m_extent.height();
        const double cells = std::max(1.0, static_cast<double>(nCalls) / kCallsPerCell);
        m_nCell = std::max(kMinCell, static_cast<int>(std::ceil(std::sqrt(area / cells))));
        grid.nColumns = (m_extent.width() + m_nCell - 1) / m_nCell;
        grid.nRows = (m_extent.height() + m_nCell - 1) / m_nCell;
    }
    const std::size_t nCells = static_cast<std::size_t>(grid.nColumns) * grid.nRows;
    m_levels.push_back(std::move(grid));
    Level& base = m_levels.front();
    base.top.assign(nCells, 0);

    // Two passes: count each cell's calls, then place them.
    m_start.assign(nCells + 1, 0);
    // A call's cells: those its bounds meet, and for a line only those of its bounds that
    // the line crosses, row by row of cells.
    const auto eachCell = [&](std::size_t i, auto visit) {
        const QRect cells = GridCells(bounds[i]);
        const raster::DrawCall call = picture.Call(i);
        for (int row = cells.top(); row <= cells.bottom(); ++row) {
            int left = cells.left(), right = cells.right();
            if (call.kind == raster::DrawCall::Line && call.b != call.d) {
                // Where the line runs through the row's band, widened by a pixel each way.
                const double top = m_extent.top() + static_cast<double>(row) * m_nCell;
                const double t0 = std::clamp((top - 1 - call.b) / (call.d - call.b), 0.0, 1.0);
                const double t1 =
                    std::clamp((top + m_nCell + 1 - call.b) / (call.d - call.b), 0.0, 1.0);
                const double x0 = call.a + t0 * (call.c - call.a);
                const double x1 = call.a + t1 * (call.c - call.a);
                const QRect band = GridCells(
                    QRect(QPoint(static_cast<int>(std::min(x0, x1)) - 1, static_cast<int>(top)),
                          QPoint(static_cast<int>(std::max(x0, x1)) + 1, static_cast<int>(top))));
                if (band.isEmpty())
                    continue;
                left = std::max(left, band.left());
                right = std::min(right, band.right());
            }
            for (int column = left; column <= right; ++column)
                visit(static_cast<std::size_t>(row) * base.nColumns + column);
        }
    };
    for (std::size_t i = 0; i < nCalls; ++i)
        if (!bounds[i].isEmpty())
            eachCell(i, [&](std::size_t cell) { ++m_start[cell + 1]; });
    for (std::size_t cell = 0; cell < nCells; ++cell)
        m_start[cell + 1] += m_start[cell];
    m_calls.resize(m_start[nCells]);
    std::vector<std::uint32_t> next(m_start.begin(), m_start.end() - 1);
    for (std::size_t i = 0; i < nCalls; ++i)
        if (!bounds[i].isEmpty())
            eachCell(i, [&](std::size_t cell) {
                m_calls[next[cell]++] = static_cast<std::uint32_t>(i);
                base.top[cell] = static_cast<std::uint32_t>(i + 1);
            });

    // Each coarser level keeps the latest of the four cells beneath each of its cells.
    while (m_levels.back().nColumns > 1 || m_levels.back().nRows > 1) {
        const Level& fine = m_levels.back();
        Level coarse;
        coarse.nColumns = (fine.nColumns + 1) / 2;
        coarse.nRows = (fine.nRows + 1) / 2;
        coarse.top.assign(static_cast<std::size_t>(coarse.nColumns) * coarse.nRows, 0);
        for (int row = 0; row < fine.nRows; ++row)
            for (int column = 0; column < fine.nColumns; ++column) {
                std::uint32_t& top =
                    coarse.top[static_cast<std::size_t>(row / 2) * coarse.nColumns + column / 2];
                top =
                    std::max(top, fine.top[static_cast<std::size_t>(row) * fine.nColumns + column]);
            }
        m_levels.push_back(std::move(coarse));
    }
}

QRect CPictureIndex::CellsIn(int nLevel, const QRect& area) const {
    const Level& level = m_levels[static_cast<std::size_t>(nLevel)];
    const QRect r = area & m_extent;
    if (r.isEmpty() || level.nColumns == 0)
        return QRect();
    const int side = CellSide(nLevel);
    const int left = (r.left() - m_extent.left()) / side;
    const int top = (r.top() - m_extent.top()) / side;
    const int right = std::min(level.nColumns - 1, (r.right() - m_extent.left()) / side);
    const int bottom = std::min(level.nRows - 1, (r.bottom() - m_extent.top()) / side);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::vector<std::uint32_t> CPictureIndex::CallsIn(const QRect& area) const {
    std::vector<std::uint32_t> calls;
    const QRect cells = GridCells(area);
    if (cells.isEmpty())
        return calls;
    if (++m_nQuery == 0) { // wrapped: no call may look listed by an old query
        std::fill(m_seen.begin(), m_seen.end(), 0);
        m_nQuery = 1;
    }
    const int nColumns = m_levels.front().nColumns;
    for (int row = cells.top(); row <= cells.bottom(); ++row)
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const std::size_t cell = static_cast<std::size_t>(row) * nColumns + column;
            for (std::uint32_t k = m_start[cell]; k < m_start[cell + 1]; ++k) {
                const std::uint32_t call = m_calls[k];
                if (m_seen[call] != m_nQuery) {
                    m_seen[call] = m_nQuery;
                    calls.push_back(call);
                }
            }
        }
    std::sort(calls.begin(), calls.end());
    return calls;
}

std::size_t CPictureIndex::Bytes() const {
    std::size_t n = sizeof(*this) + (m_start.capacity() + m_calls.capacity() + m_seen.capacity()) *
                                        sizeof(std::uint32_t);
    for (const Level& level : m_levels)
        n += sizeof(Level) + level.top.capacity() * sizeof(std::uint32_t);
    return n;
}

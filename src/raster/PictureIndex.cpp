#include "raster/PictureIndex.h"

#include "raster/DrawCall.h"
#include "raster/DrawnPicture.h"

#include <algorithm>
#include <cmath>

namespace {

// About this many calls to a cell, and cells no smaller than this.
constexpr double kCallsPerCell = 8.0;
constexpr int kMinCell = 16;

} // namespace

// Buffers are kept from one build to the next: a picture drawn again is indexed again in the
// memory its last index had, which the system then need not map and clear once more.
void CPictureIndex::Build(const CDrawnPicture& picture) {
    const std::size_t nCalls = picture.Count();
    m_extent = picture.Extent();
    const int x0 = m_extent.left(), y0 = m_extent.top();
    m_seen.assign(nCalls, 0);
    m_nQuery = 0;
    m_levels.resize(1);
    Level& base = m_levels.front();
    base.nColumns = base.nRows = 0;
    m_nShift = 0;
    if (!m_extent.isEmpty()) {
        const double area = static_cast<double>(m_extent.width()) * m_extent.height();
        const double cells = std::max(1.0, static_cast<double>(nCalls) / kCallsPerCell);
        // A power of two, so that finding a cell is a shift.
        const int side = std::max(kMinCell, static_cast<int>(std::ceil(std::sqrt(area / cells))));
        while (m_nShift < 30 && (1 << m_nShift) < side)
            ++m_nShift;
    }
    const int nCell = 1 << m_nShift;
    if (!m_extent.isEmpty()) {
        base.nColumns = (m_extent.width() + nCell - 1) >> m_nShift;
        base.nRows = (m_extent.height() + nCell - 1) >> m_nShift;
    }
    const std::size_t nCells = static_cast<std::size_t>(base.nColumns) * base.nRows;
    base.top.assign(nCells, 0);

    // A call's cells, row by row: those its bounds meet, and for a line across several rows
    // those of each row's band that the line crosses, widened by a pixel each way.
    const auto eachCell = [&](std::size_t i, auto visit) {
        const QRect r = picture.Bounds(i);
        if (r.isEmpty())
            return;
        const int left = (r.left() - x0) >> m_nShift, top = (r.top() - y0) >> m_nShift;
        const int right = (r.right() - x0) >> m_nShift, bottom = (r.bottom() - y0) >> m_nShift;
        raster::DrawCall call{};
        bool bSloped = false;
        if (top != bottom && left != right) {
            call = picture.Call(i);
            bSloped = call.kind == raster::DrawCall::Line;
        }
        for (int row = top; row <= bottom; ++row) {
            int from = left, to = right;
            if (bSloped) {
                const double y = y0 + static_cast<double>(row) * nCell;
                const double dy = call.d - call.b;
                const double t0 = std::clamp((y - 1 - call.b) / dy, 0.0, 1.0);
                const double t1 = std::clamp((y + nCell + 1 - call.b) / dy, 0.0, 1.0);
                const double xa = call.a + t0 * (call.c - call.a);
                const double xb = call.a + t1 * (call.c - call.a);
                from = std::max(from, (static_cast<int>(std::min(xa, xb)) - 1 - x0) >> m_nShift);
                to = std::min(to, (static_cast<int>(std::max(xa, xb)) + 1 - x0) >> m_nShift);
            }
            const std::size_t first = static_cast<std::size_t>(row) * base.nColumns;
            for (int column = from; column <= to; ++column)
                visit(first + column);
        }
    };
    // Two passes: count each cell's calls, then place them.
    m_start.assign(nCells + 1, 0);
    for (std::size_t i = 0; i < nCalls; ++i)
        eachCell(i, [&](std::size_t cell) { ++m_start[cell + 1]; });
    for (std::size_t cell = 0; cell < nCells; ++cell)
        m_start[cell + 1] += m_start[cell];
    m_calls.resize(m_start[nCells]);
    m_next.assign(m_start.begin(), m_start.end() - 1);
    for (std::size_t i = 0; i < nCalls; ++i)
        eachCell(i, [&](std::size_t cell) {
            m_calls[m_next[cell]++] = static_cast<std::uint32_t>(i);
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
    std::size_t n = sizeof(*this) + (m_start.capacity() + m_calls.capacity() + m_seen.capacity() +
                                     m_next.capacity()) *
                                        sizeof(std::uint32_t);
    for (const Level& level : m_levels)
        n += sizeof(Level) + level.top.capacity() * sizeof(std::uint32_t);
    return n;
}

#include "raster/CircleStamp.h"

#include <algorithm>
#include <cmath>

namespace raster {

const CCircleStamp& CCircleStamp::Of(int w, int h) {
    static CCircleStamp last;
    if (last.m_nWidth != w || last.m_nHeight != h)
        last.Shape(w, h);
    return last;
}

// A pixel belongs to the ellipse when its centre lies inside the ellipse that touches the
// outer edges of the bounding pixels; a pixel of a row is on the outline when the row above
// or below does not reach over it.
void CCircleStamp::Shape(int w, int h) {
    m_nWidth = w;
    m_nHeight = h;
    m_indexed.clear();
    std::vector<int> left(static_cast<std::size_t>(h)), right(static_cast<std::size_t>(h));
    const double cx = w / 2.0, cy = h / 2.0, ax = w / 2.0, ay = h / 2.0;
    for (int i = 0; i < h; ++i) {
        const double dy = (i + 0.5 - cy) / ay;
        const double half = ax * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        left[i] = std::clamp(static_cast<int>(std::ceil(cx - half - 0.5)), 0, w - 1);
        right[i] = std::clamp(static_cast<int>(std::floor(cx + half - 0.5)), 0, w - 1);
    }
    m_rows.resize(static_cast<std::size_t>(h));
    for (int i = 0; i < h; ++i) {
        const int innerL = std::max(i > 0 ? left[i - 1] : w, i + 1 < h ? left[i + 1] : w);
        const int innerR = std::min(i > 0 ? right[i - 1] : -1, i + 1 < h ? right[i + 1] : -1);
        m_rows[i] =
            Row{left[i], std::max(left[i] + 1, innerL), std::min(right[i] - 1, innerR), right[i]};
    }
}

const std::uint8_t* CCircleStamp::Indices(std::uint8_t nPen, std::uint8_t nBrush) const {
    // A box larger than any node's is drawn row by row, not kept.
    constexpr std::size_t kMostPixels = 256 * 256;
    const std::size_t nRow = static_cast<std::size_t>(m_nWidth);
    if (nRow * m_rows.size() > kMostPixels)
        return nullptr;
    for (const Indexed& made : m_indexed)
        if (made.nPen == nPen && made.nBrush == nBrush)
            return made.indices.get();
    constexpr std::size_t kKept = 16;
    if (m_indexed.size() == kKept)
        m_indexed.clear();
    auto indices = std::make_unique<std::uint8_t[]>(nRow * m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].Parts(0, m_nWidth - 1, [&](int a, int b, bool bInside) {
            std::fill(&indices[i * nRow + static_cast<std::size_t>(a)],
                      &indices[i * nRow + static_cast<std::size_t>(b)] + 1,
                      bInside ? nBrush : nPen);
        });
    m_indexed.push_back({nPen, nBrush, std::move(indices)});
    return m_indexed.back().indices.get();
}

} // namespace raster

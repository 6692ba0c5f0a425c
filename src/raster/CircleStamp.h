#pragma once

// The pixels of the ellipse inscribed in a w by h box, worked out once for its size: each
// row's span and the part of it inside the outline, and, for each pair of palette places a
// tile gives the outline's and the inside's colours, every row's indices ready to copy. A
// circle drawn again and again at one size, as every node's is, then costs a copy a row in
// each tile it reaches. Private to the layer.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace raster {

class CCircleStamp {
public:
    // Relative to the box's left edge: outline over left..right, but for the inside,
    // fillL..fillR (none when fillL > fillR). A row with left > right sets no pixel.
    struct Row {
        int left, fillL, fillR, right;
        bool HasInside() const { return fillL <= fillR; }
        // Calls part(a, b, bInside) for each part of the row within x0..x1 that sets pixels,
        // left to right: the outline's, the inside's and the outline's again, or the outline's
        // alone in a row without an inside.
        template <class Part> void Parts(int x0, int x1, Part part) const {
            const auto cut = [&](int a, int b, bool bInside) {
                a = std::max(a, x0);
                b = std::min(b, x1);
                if (a <= b)
                    part(a, b, bInside);
            };
            if (!HasInside()) {
                cut(left, right, false);
                return;
            }
            cut(left, fillL - 1, false);
            cut(fillL, fillR, true);
            cut(fillR + 1, right, false);
        }
    };

    // The stamp of a w by h box (both above 0); the last size's is kept.
    static const CCircleStamp& Of(int w, int h);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    const Row& RowAt(int i) const { return m_rows[static_cast<std::size_t>(i)]; }
    // Row i's indices at i * Width() + x, with nPen on the outline and nBrush inside; valid
    // until the next call. None (nullptr) for a box of more than 256 by 256 pixels.
    const std::uint8_t* Indices(std::uint8_t nPen, std::uint8_t nBrush) const;

private:
    void Shape(int w, int h);

    struct Indexed {
        std::uint8_t nPen, nBrush;
        std::unique_ptr<std::uint8_t[]> indices;
    };
    int m_nWidth = 0, m_nHeight = 0;
    std::vector<Row> m_rows;
    mutable std::vector<Indexed> m_indexed; // a handful: a tile's colours come in few orders
};

} // namespace raster

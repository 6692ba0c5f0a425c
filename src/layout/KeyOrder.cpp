#include "layout/KeyOrder.h"

#include <cmath>

namespace layout {

namespace {

// Toward zero, as a conversion to int does.
int Truncated(double v) {
    return static_cast<int>(v);
}

} // namespace

LineEnds LineBetween(double x, double y, double x2, double y2, double r) {
    const double dx = x2 - x, dy = y2 - y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
    const int nStepX = dx > 0 ? 1 : dx < 0 ? -1 : 0, nStepY = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    return LineEnds{Truncated(x + r * ux), Truncated(y + r * uy), Truncated(x2 - r * ux) + nStepX,
                    Truncated(y2 - r * uy) + nStepY};
}

} // namespace layout

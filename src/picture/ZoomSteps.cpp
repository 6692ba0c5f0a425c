/*
 * Picks zooms from a fixed table, computes the one at which a picture fits its view, and turns a
 * zoom into percentage text. Larger stops at the first step that matches and Smaller keeps the
 * last, so the table has to stay in rising order. Smaller takes a fitting zoom as its lower limit,
 * which lets it go under the table.
 */
#include "picture/ZoomSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace zoom {

namespace {

constexpr double kSteps[] = {0.1, 0.125, 0.16, 0.2, 0.25, 0.32, 0.4, 0.5, 0.64, 0.8,
                             1.0, 1.25,  1.6,  2.0, 2.5,  3.2,  4.0, 5.0, 6.4,  8.0};
// Zooms this close to a step are that step.
constexpr double kSame = 1e-9;

} // namespace

double Larger(double dZoom) {
    for (double step : kSteps)
        if (step > dZoom + kSame)
            return step;
    return kLargest;
}

double Smaller(double dZoom, double dFit) {
    // With a fit of 0.04, stepping down from 0.1 finds no lower step and gives 0.04; from 0.03,
    // already under that floor, the zoom comes back unchanged.
    const double floor = std::min(dFit, kSmallestStep);
    double smaller = floor;
    for (double step : kSteps)
        if (step < dZoom - kSame)
            smaller = step;
    smaller = std::max(smaller, floor);
    return smaller < dZoom ? smaller : dZoom;
}

double Fitting(int cx, int cy, int cxView, int cyView) {
    if (cx <= 0 || cy <= 0 || cxView <= 0 || cyView <= 0)
        return 1.0;
    const double fit = std::min(static_cast<double>(cxView) / cx, static_cast<double>(cyView) / cy);
    return std::min(fit, kLargest);
}

std::string Percent(double dZoom, char cDecimal) {
    const double percent = dZoom > 0 ? dZoom * 100 : 0;
    // Anything less would print as 0.00, and zero must not reach log10.
    if (percent < 0.005)
        return "0";
    // Three significant digits, and no more than two of them after the point.
    const int nDecimals =
        percent >= 100 ? 0
                       : std::clamp(2 - static_cast<int>(std::floor(std::log10(percent))), 0, 2);
    char sz[32];
    std::snprintf(sz, sizeof sz, "%.*f", nDecimals, percent);
    std::string text = sz;
    // Zeros go only after a point: 50.0 becomes 50, while 100, printed without one, keeps its own.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        std::replace(text.begin(), text.end(), '.', cDecimal);
    }
    return text;
}

} // namespace zoom

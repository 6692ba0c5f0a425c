#pragma once

// The zooms of the view: 1 is the canvas pixel for pixel, and the commands step through a
// table of about 1.25 times each, from 10 % (or a smaller zoom that fits the whole picture)
// to 800 %.

#include <string>

namespace zoom {

constexpr double kLargest = 8.0;
constexpr double kSmallestStep = 0.1;

// The next step above dZoom, at most kLargest.
double Larger(double dZoom);
// The next step below dZoom, and never below the smaller of dFit and kSmallestStep.
double Smaller(double dZoom, double dFit);
// The zoom at which a picture of cx by cy pixels just fits a view of cxView by cyView, at
// most kLargest.
double Fitting(int cx, int cy, int cxView, int cyView);
// The zoom as a percentage for people, "50", "12,5" or "0,04" (with the decimal comma
// given), to three significant digits and at most two decimals.
std::string Percent(double dZoom, char cDecimal);

} // namespace zoom

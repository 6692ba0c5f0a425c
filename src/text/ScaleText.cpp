/*
 * Converts a scale to text and back with the charconv functions; a text that ParseScale refuses
 * leaves *pScale as it was.
 */
#include "text/ScaleText.h"

#include <charconv>

std::string ScaleText(double dScale) {
    char sz[32];
    // From 100 up the general format turns to an exponent: 150 gives 1.5e+02.
    const auto result = std::to_chars(sz, sz + sizeof sz, dScale, std::chars_format::general, 2);
    return std::string(sz, result.ptr);
}

bool ParseScale(std::string_view text, double dLargest, double* pScale) {
    double d = 0;
    const char* const pEnd = text.data() + text.size();
    const auto result = std::from_chars(text.data(), pEnd, d, std::chars_format::general);
    // A NaN is not above 0, an infinity is above the largest.
    if (result.ec != std::errc() || result.ptr != pEnd || !(d > 0) || d > dLargest)
        return false;
    *pScale = d;
    return true;
}

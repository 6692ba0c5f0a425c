#pragma once

// A picture's scale as it is written for the user and read from the command line: a decimal
// number with a point, whatever the locale.

#include <string>
#include <string_view>

// The scale in two significant digits: "0.25", "4", "0.0043".
std::string ScaleText(double dScale);

// Reads a scale written as a decimal number (or with an exponent) into *pScale; false for
// anything else, for a number not above 0, and for one above dLargest.
bool ParseScale(std::string_view text, double dLargest, double* pScale);

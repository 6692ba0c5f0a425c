#pragma once

#include <string>
#include <vector>

// Which benchmark each figure is measured against, and the ratio it should stay within
// (0: no target, shown for comparison only).
struct FloorPair {
    std::string figure;
    std::string floor;
    double target;
};

std::vector<FloorPair> Floors();

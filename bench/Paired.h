#pragma once

// A figure and its floor measured in turns inside one loop, so that whatever else the machine
// is doing weighs on both alike; the table shows the median of the per-turn ratios with their
// range.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One side of a pair: made once (outside the timing), then prepare (untimed) and run (timed)
// as often as the pair asks.
struct Workload {
    std::function<void()> run;
    std::function<void()> prepare = [] {};
};

// Makes a workload, or nothing when the machine lacks what it needs (an X display, say).
using WorkloadMaker = std::function<std::optional<Workload>()>;

// The middle of the values, as the table shows a figure measured in turns.
double Median(std::vector<double> values);

// Registers the pair as the benchmark "<figure> vs <floor>"; target 0 shows it only.
void RegisterPair(const std::string& strFigure, WorkloadMaker figure, const std::string& strFloor,
                  WorkloadMaker floor, double target);

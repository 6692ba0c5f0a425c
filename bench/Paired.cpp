/*
 * Times two workloads against each other and reports the result as benchmark counters.
 * Registration stores the makers; the workloads are built when the benchmark runs, each is
 * calibrated by itself, and every turn then times the figure first and the floor right after it.
 */
#include "bench/Paired.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Seconds one run takes, timed over enough runs to be well above the clock's resolution.
struct Timed {
    Workload work;
    int nRuns = 1;
    double Once() {
        double seconds = 0;
        for (int i = 0; i < nRuns; ++i) {
            // Preparation comes before each run, outside the clock, since a run may use up what it
            // prepared.
            work.prepare();
            const Clock::time_point start = Clock::now();
            work.run();
            seconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
        return seconds / nRuns;
    }
    // Runs enough times a turn that a turn lasts a millisecond or so.
    void Calibrate() {
        // nRuns is still 1 here, so this times a single run: 300 us gives 3 runs a turn. The lower
        // bound on the time avoids dividing by zero.
        const double once = Once();
        nRuns = std::clamp(static_cast<int>(1e-3 / std::max(once, 1e-9)), 1, 10000);
    }
};

void RunPair(benchmark::State& state, const WorkloadMaker& makeFigure,
             const WorkloadMaker& makeFloor, double target) {
    std::optional<Workload> figureWork = makeFigure(), floorWork = makeFloor();
    if (!figureWork || !floorWork) {
        state.SkipWithError("not measurable on this machine");
        return;
    }
    Timed figure{std::move(*figureWork)}, floor{std::move(*floorWork)};
    figure.Calibrate();
    floor.Calibrate();
    std::vector<double> ratios, figures, floors;
    for (auto _ : state) {
        // Both values are seconds per run, so their ratio holds even when the two run counts
        // differ.
        const double a = figure.Once(), b = floor.Once();
        // A turn runs the figure nRuns times; the table reads the times of one run.
        state.SetIterationTime(a * figure.nRuns);
        figures.push_back(a);
        floors.push_back(b);
        ratios.push_back(a / b);
    }
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_min"] = *least;
    state.counters["ratio_max"] = *most;
    state.counters["figure_us"] = Median(figures) * 1e6;
    state.counters["floor_us"] = Median(floors) * 1e6;
    state.counters["target"] = target;
}

} // namespace

// Sorts its own copy, leaving the caller's order alone. An even count gives the upper middle
// value: 1, 2, 3, 4 gives 3. No values give 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void RegisterPair(const std::string& strFigure, WorkloadMaker figure, const std::string& strFloor,
                  WorkloadMaker floor, double target) {
    // Manual time counts the figure's share alone towards the minimum time.
    benchmark::RegisterBenchmark(
        (strFigure + " vs " + strFloor).c_str(),
        [figure = std::move(figure), floor = std::move(floor), target](benchmark::State& state) {
            RunPair(state, figure, floor, target);
        })
        ->UseManualTime()
        ->MinTime(0.2)
        ->Unit(benchmark::kMicrosecond);
}

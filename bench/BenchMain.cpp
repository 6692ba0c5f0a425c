#include "bench/Floors.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Keeps every run's time per iteration, so that figures can be printed beside their floors.
class CRecorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times; // name -> nanoseconds per iteration
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime() /
                                              benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("treeview"));
    benchmark::Initialize(&argc, argv);
    CRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    std::printf("\n%-44s %12s  %-34s %12s %7s %7s\n", "figure", "time", "floor", "time", "ratio",
                "target");
    for (const FloorPair& pair : Floors()) {
        auto figure = recorder.times.find(pair.figure);
        auto floor = recorder.times.find(pair.floor);
        if (figure == recorder.times.end() || floor == recorder.times.end())
            continue;
        const double ratio = figure->second / floor->second;
        char target[32] = "";
        if (pair.target > 0)
            std::snprintf(target, sizeof target, "%s%.1fx", ratio <= pair.target ? "ok " : "MISS ",
                          pair.target);
        std::printf("%-44s %9.1f us  %-34s %9.1f us %6.2fx %7s\n", pair.figure.c_str(),
                    figure->second / 1e3, pair.floor.c_str(), floor->second / 1e3, ratio, target);
    }
    benchmark::Shutdown();
    return 0;
}

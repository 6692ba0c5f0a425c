#include "bench/Floors.h"
#include "res/Resource.h"
#include "support/Probe.h"
#include "window/DialogShape.h"
#include "window/MainDlg.h"

#include <QApplication>

#include <fstream>
#include <random>
#include <sstream>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

namespace {

// Keeps each benchmark's time per iteration, so that figures can be printed beside their
// floors: the median when it is repeated, else its one run.
class CRecorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;    // name -> nanoseconds per iteration
    std::map<std::string, double> resident; // name -> MiB, of the resident-memory probes
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
                continue;
            // A median comes after the repetitions it sums up, and replaces them.
            times[run.run_name.str()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            if (auto it = run.counters.find("MiB"); it != run.counters.end())
                resident[run.run_name.str()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The resident memory of this process, in kB.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// A fresh process that shows the dialog at a client size with 1,000 random keys, and prints
// its resident memory once the dialog is painted.
int ResidentProbe(int argc, char** argv, int cx, int cy) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("treeview"));
    CMainDlg dlg(dialogshape::kXScale, dialogshape::kYScale, dialogshape::kBack,
                 dialogshape::kScrollView, nullptr);
    dlg.Create(IDD_MAIN);
    probe::Widget(dlg)->resize(cx, cy);
    std::mt19937 rng(99);
    for (int i = 0; i < 1000; ++i)
        dlg.m_tree.Insert(rng());
    dlg.Redraw(50, 20);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    std::printf("%ld\n", ResidentKb());
    return 0;
}

// Runs the probe in a process of its own, so that nothing the benchmarks allocated counts.
long MeasureResident(const char* self, int cx, int cy) {
    std::ostringstream command;
    command << "'" << self << "' --resident " << cx << ' ' << cy;
    FILE* pipe = popen(command.str().c_str(), "r");
    long kb = -1;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%ld", &kb) != 1)
            kb = -1;
        pclose(pipe);
    }
    return kb;
}

// The resident memory of a fresh process showing the dialog at range(0) by range(1) with
// 1,000 keys: a benchmark of its own, so that a filter or a listing starts it only when it
// names it.
const char* g_pszSelf = nullptr; // this program, for its probe processes

void BM_ResidentMemory(benchmark::State& state) {
    const char* self = g_pszSelf;
    long kb = -1;
    for (auto _ : state)
        kb = MeasureResident(self, static_cast<int>(state.range(0)),
                             static_cast<int>(state.range(1)));
    if (kb < 0)
        state.SkipWithError("the probe process gave no figure");
    state.counters["MiB"] = static_cast<double>(kb) / 1024.0;
}
BENCHMARK(BM_ResidentMemory)->Args({502, 240})->Args({1900, 1000})->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--resident") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return ResidentProbe(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("treeview"));
    g_pszSelf = argv[0];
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
            std::snprintf(target, sizeof target, "%s%.2gx", ratio <= pair.target ? "ok " : "MISS ",
                          pair.target);
        std::printf("%-44s %9.1f us  %-34s %9.1f us %6.2fx %7s\n", pair.figure.c_str(),
                    figure->second / 1e3, pair.floor.c_str(), floor->second / 1e3, ratio, target);
    }
    // Resident memory with 1,000 nodes (target at 1900 x 1000: 40 MiB).
    for (const auto& [name, mib] : recorder.resident) {
        const double target = name.find("/1900/") != std::string::npos ? 40.0 : 0.0;
        char verdict[32] = "";
        if (target > 0)
            std::snprintf(verdict, sizeof verdict, "%s%.0f MiB", mib <= target ? "ok " : "MISS ",
                          target);
        std::printf("%-44s %9.1f MiB %s\n", name.c_str(), mib, verdict);
    }
    benchmark::Shutdown();
    return 0;
}

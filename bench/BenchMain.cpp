#include "bench/Paired.h"

#include <QApplication>

#include <filesystem>
#include <sstream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Keeps each benchmark's time per iteration, so that figures can be printed beside their
// floors: the median when it is repeated, else its one run.
class CRecorder : public benchmark::ConsoleReporter {
public:
    // A pair: its figure and floor in microseconds, the median ratio and its range, the target.
    struct Pair {
        double figure, floor, ratio, least, most, target;
    };
    std::vector<std::pair<std::string, Pair>> pairs;
    std::map<std::string, double> resident; // name -> MiB, of the resident-memory probes
    // A memory figure and its floor in MiB, measured in turns: the median ratio, its range and
    // the target.
    struct MemoryPair {
        double figure, floor, ratio, least, most, target;
    };
    std::vector<std::pair<std::string, MemoryPair>> memoryPairs;
    std::map<std::string, double> perNode; // name -> bytes a node, of the index's size
    // A figure against a budget of its own: its value, its budget and its unit (the label).
    struct Budget {
        double value, target;
        std::string unit;
    };
    std::vector<std::pair<std::string, Budget>> budgets;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
                continue;
            // A median comes after the repetitions it sums up, and replaces them.
            const auto counter = [&](const char* name) {
                auto it = run.counters.find(name);
                return it == run.counters.end() ? -1.0 : it->second.value;
            };
            if (counter("MiB") >= 0)
                resident[run.run_name.str()] = counter("MiB");
            if (counter("floor_mib") >= 0)
                memoryPairs.emplace_back(run.run_name.str(),
                                         MemoryPair{counter("figure_mib"), counter("floor_mib"),
                                                    counter("ratio_mib"), counter("ratio_mib_min"),
                                                    counter("ratio_mib_max"), counter("target")});
            if (counter("bytes_per_node") >= 0)
                perNode[run.run_name.str()] = counter("bytes_per_node");
            if (counter("budget") > 0)
                budgets.emplace_back(run.run_name.str(),
                                     Budget{counter("value"), counter("budget"), run.report_label});
            if (counter("ratio") >= 0)
                pairs.emplace_back(run.run_name.str(),
                                   Pair{counter("figure_us"), counter("floor_us"), counter("ratio"),
                                        counter("ratio_min"), counter("ratio_max"),
                                        counter("target")});
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The first number a command prints, or -1.
long FirstNumber(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    long kb = -1;
    if (pipe != nullptr) {
        if (std::fscanf(pipe, "%ld", &kb) != 1)
            kb = -1;
        pclose(pipe);
    }
    return kb;
}

std::filesystem::path BenchFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

// Runs a probe, a program of its own beside this one, so that nothing the benchmarks
// allocated or loaded counts.
long MeasureResident(const char* pszProbe, int cx, int cy, bool bTyped) {
    std::ostringstream command;
    command << "'" << (BenchFolder() / pszProbe).string() << "' " << cx << ' ' << cy
            << (bTyped ? " typed" : " read") << " 2>/dev/null";
    return FirstNumber(command.str());
}

long MeasureResident(int cx, int cy, bool bTyped) {
    return MeasureResident("treeview_resident_probe", cx, cy, bTyped);
}

// A program's window as a user meets it, in the X server of the display: keys typed into it
// through the server (bench/typed_resident.sh).
long MeasureTypedWindow(const std::string& program) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return -1;
    const std::string command = "'" TREEVIEW_SOURCE_DIR "/bench/typed_resident.sh' " + program;
    return FirstNumber(command);
}

// A figure and its floor in kB, measured in turns; the ratio of each turn, as the pairs of
// times are shown.
void MemoryPair(benchmark::State& state, const std::function<long()>& figure,
                const std::function<long()>& floor, double target) {
    std::vector<double> ratios, figures, floors;
    for (auto _ : state) {
        const long a = figure(), b = floor();
        if (a <= 0 || b <= 0) {
            state.SkipWithError("a program gave no figure (no X display, or no xdotool)");
            return;
        }
        figures.push_back(static_cast<double>(a) / 1024);
        floors.push_back(static_cast<double>(b) / 1024);
        ratios.push_back(static_cast<double>(a) / static_cast<double>(b));
    }
    const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
    state.counters["figure_mib"] = Median(figures);
    state.counters["floor_mib"] = Median(floors);
    state.counters["ratio_mib"] = Median(ratios);
    state.counters["ratio_mib_min"] = *least;
    state.counters["ratio_mib_max"] = *most;
    state.counters["target"] = target;
}

// The dialog at 1900 by 1000 with 1,000 keys typed against a plain Qt dialog with the same
// controls and menu bar: by the probes, offscreen, and as a user meets both, in an X window.
void BM_ResidentVsQtDialog(benchmark::State& state) {
    MemoryPair(
        state, [] { return MeasureResident("treeview_resident_probe", 1900, 1000, true); },
        [] { return MeasureResident("treeview_qt_dialog_probe", 1900, 1000, true); }, 1.1);
}
BENCHMARK(BM_ResidentVsQtDialog)->Iterations(3);

void BM_TypedWindowVsQtDialog(benchmark::State& state) {
    const std::filesystem::path build = BenchFolder().parent_path();
    MemoryPair(
        state, [&] { return MeasureTypedWindow("'" + (build / "treeview").string() + "'"); },
        [&] {
            return MeasureTypedWindow("'" + (BenchFolder() / "treeview_qt_dialog_probe").string() +
                                      "' window");
        },
        1.1);
}
BENCHMARK(BM_TypedWindowVsQtDialog)->Iterations(2);

// The resident memory of a fresh process showing the dialog at range(0) by range(1) with
// 1,000 keys: a benchmark of its own, so that a filter or a listing starts it only when it
// names it.
void BM_ResidentMemory(benchmark::State& state) {
    long kb = -1;
    for (auto _ : state)
        kb = MeasureResident(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                             state.range(2) != 0);
    if (kb < 0)
        state.SkipWithError("the probe process gave no figure");
    state.counters["MiB"] = static_cast<double>(kb) / 1024.0;
}
// The third argument: 1 when the keys are typed, with their 1,000 steps to undo.
BENCHMARK(BM_ResidentMemory)
    ->Args({502, 240, 0})
    ->Args({1900, 1000, 0})
    ->Args({1900, 1000, 1})
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("treeview"));
    benchmark::Initialize(&argc, argv);
    CRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    // Each pair: figure and floor timed in turns; the ratio is the median of the turns'
    // ratios, with the least and the greatest of them.
    std::printf("\n%-58s %11s %11s %8s %15s %9s\n", "figure vs floor", "figure", "floor", "ratio",
                "range", "target");
    for (const auto& [name, pair] : recorder.pairs) {
        char target[32] = "";
        if (pair.target > 0)
            std::snprintf(target, sizeof target, "%s%.2gx",
                          pair.ratio <= pair.target ? "ok " : "MISS ", pair.target);
        char range[40];
        std::snprintf(range, sizeof range, "%.2f-%.2f", pair.least, pair.most);
        const std::string shown = name.substr(0, name.find("/min_time"));
        std::printf("%-58s %8.1f us %8.1f us %7.2fx %15s %9s\n", shown.c_str(), pair.figure,
                    pair.floor, pair.ratio, range, target);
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
    // Memory against its floor, each pair measured in turns.
    if (!recorder.memoryPairs.empty())
        std::printf("\n%-58s %11s %11s %8s %15s %9s\n", "memory vs floor", "figure", "floor",
                    "ratio", "range", "target");
    for (const auto& [name, pair] : recorder.memoryPairs) {
        char range[40];
        std::snprintf(range, sizeof range, "%.2f-%.2f", pair.least, pair.most);
        char target[32];
        std::snprintf(target, sizeof target, "%s%.2gx", pair.ratio <= pair.target ? "ok " : "MISS ",
                      pair.target);
        std::printf("%-58s %7.1f MiB %7.1f MiB %7.2fx %15s %9s\n", name.c_str(), pair.figure,
                    pair.floor, pair.ratio, range, target);
    }
    // Figures with budgets of their own: memory, and times not paired with a floor.
    for (const auto& [name, budget] : recorder.budgets)
        std::printf("%-58s %9.1f %-3s %s%.0f %s\n", name.c_str(), budget.value, budget.unit.c_str(),
                    budget.value <= budget.target ? "ok " : "MISS ", budget.target,
                    budget.unit.c_str());
    // The picture's index, per node (target: 64 bytes).
    for (const auto& [name, bytes] : recorder.perNode)
        std::printf("%-44s %9.1f B/node %s\n", name.c_str(), bytes,
                    bytes <= 64 ? "ok 64 B" : "MISS 64 B");
    benchmark::Shutdown();
    return 0;
}

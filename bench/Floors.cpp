/*
 * Builds a table of comparisons, each naming a measured benchmark, the one it is held against and
 * the largest ratio wanted between them. It times nothing itself, and Floors() makes the list
 * afresh on every call. Names are spelled the way the benchmark library spells runs with
 * arguments, such as BM_Redraw/1000/1920, so the order of the arguments matters.
 */
#include "bench/Floors.h"

#include <string>
#include <vector>

namespace {

// "base/a" or "base/a/b", built with appends only.
std::string Name(const char* base, long a = -1, long b = -1) {
    std::string name(base);
    for (long arg : {a, b}) {
        // Only a negative marks an absent argument; 0 is a real one and gives
        // BM_DeleteSelected/100000/0.
        if (arg < 0)
            continue;
        name += '/';
        name += std::to_string(arg);
    }
    return name;
}

} // namespace

std::vector<FloorPair> Floors() {
    std::vector<FloorPair> pairs;
    for (long size : {502, 1920}) {
        for (long n : {10, 100, 1000, 10000}) {
            // Only size 1920 carries targets: 1.1 at n = 1000 and 2.0 at n = 10000.
            const double target = size != 1920 ? 0 : n == 1000 ? 1.1 : n == 10000 ? 2.0 : 0;
            pairs.push_back({Name("BM_Redraw", n, size), Name("BM_Memset", size), target});
            pairs.push_back({Name("BM_Redraw", n, size), Name("BM_CanvasClear", size), 0});
        }
        pairs.push_back({Name("BM_RedrawChain", 1000, size), Name("BM_Memset", size), 0});
    }
    pairs.push_back({Name("BM_CanvasClear", 1920), Name("BM_Memset", 1920), 0});
    for (long size : {502, 1920, 3840})
        pairs.push_back({Name("BM_RebuildCanvas", size), Name("BM_AllocateAndFill", size), 0});
    // A target below 1 asks the figure to beat its floor: 0.05 allows a twentieth of the floor's
    // time.
    pairs.push_back({Name("BM_SizeMessage", 3840), Name("BM_AllocateAndFill", 3840), 0.05});
    pairs.push_back({Name("BM_ScrollStep"), Name("BM_XShmPutImageSync"), 1.3});
    pairs.push_back({Name("BM_ScrollStep"), Name("BM_XCopyAreaSync"), 0});
    pairs.push_back({Name("BM_PaintView"), Name("BM_XShmPutImageSync"), 0});
    pairs.push_back({Name("BM_ScrollStep"), Name("BM_QtBlockPaint"), 0});
    for (long n : {1000, 100000}) {
        const double target = n == 1000 ? 1.3 : 1.1;
        for (const char* op : {"Insert", "Locate", "Remove"}) {
            // Insert at n = 1000 gives BM_TreeInsert/1000 against BM_MapInsert/1000, target 1.3.
            const std::string tree = std::string("BM_Tree") + op, map = std::string("BM_Map") + op;
            pairs.push_back({Name(tree.c_str(), n), Name(map.c_str(), n), target});
            const std::string plain = std::string("BM_Plain") + op;
            pairs.push_back({Name(tree.c_str(), n), Name(plain.c_str(), n), 0});
        }
    }
    pairs.push_back(
        {Name("BM_TreeInsertRising", 1000000), Name("BM_TreeInsertRandom", 1000000), 3.0});
    for (long bRandom : {0, 1})
        pairs.push_back({Name("BM_DeleteSelected", 100000, bRandom),
                         Name("BM_DestroyTree", 100000, bRandom), 0});
    pairs.push_back({Name("BM_StartUp"), Name("BM_StartUpQtControls"), 1.0});
    pairs.push_back({Name("BM_StartUp"), Name("BM_StartUpMinimalQt"), 0});
    return pairs;
}

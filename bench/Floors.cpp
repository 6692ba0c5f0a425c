#include "bench/Floors.h"

#include <string>
#include <vector>

namespace {

// "base/a" or "base/a/b", built with appends only.
std::string Name(const char* base, long a = -1, long b = -1) {
    std::string name(base);
    for (long arg : {a, b}) {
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
            const double target = n == 1000 && size == 1920 ? 2.0 : 0;
            pairs.push_back({Name("BM_Redraw", n, size), Name("BM_CanvasClear", size), target});
            pairs.push_back({Name("BM_Redraw", n, size), Name("BM_Memset", size), 0});
        }
        pairs.push_back({Name("BM_RedrawChain", 1000, size), Name("BM_CanvasClear", size), 0});
    }
    for (long size : {502, 1920, 3840}) {
        pairs.push_back({Name("BM_RebuildCanvas", size), Name("BM_AllocateAndFill", size), 1.2});
        pairs.push_back(
            {Name("BM_RebuildCanvas", size), Name("BM_AllocateBesideOldAndFill", size), 0});
    }
    pairs.push_back({Name("BM_PaintView"), Name("BM_BlockCopy"), 0});
    pairs.push_back({Name("BM_ScrollStep"), Name("BM_BlockCopy"), 1.5});
    pairs.push_back({Name("BM_ScrollStep"), Name("BM_QtBlockPaint"), 0});
    for (long n : {1000, 100000}) {
        pairs.push_back({Name("BM_TreeInsert", n), Name("BM_MapInsert", n), 0});
        pairs.push_back({Name("BM_TreeLocate", n), Name("BM_MapLocate", n), 0});
        pairs.push_back({Name("BM_TreeRemove", n), Name("BM_MapRemove", n), 0});
    }
    for (long bRandom : {0, 1})
        pairs.push_back({Name("BM_DeleteSelected", 100000, bRandom),
                         Name("BM_DestroyTree", 100000, bRandom), 0});
    pairs.push_back({Name("BM_StartUp"), Name("BM_StartUpMinimalQt"), 1.2});
    pairs.push_back({Name("BM_StartUp"), Name("BM_StartUpQtControls"), 0});
    return pairs;
}

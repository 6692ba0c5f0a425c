#include "path/MarkedRemoval.h"
#include "tree/DisplayTree.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace {

std::vector<std::uint32_t> RandomKeys(std::size_t n) {
    std::mt19937 rng(12345);
    std::vector<std::uint32_t> keys(n);
    for (auto& k : keys)
        k = rng();
    return keys;
}

// The three trees the operations are timed on, behind one face: Insert, Locate and Remove
// of one occurrence of a key.

// The program's tree, used as the key commands use it.
struct ProgramTree {
    CDisplayTree tree;
    CTreeNode* Insert(std::uint32_t k) { return tree.Insert(k); }
    CTreeNode* Locate(std::uint32_t k) { return tree.Locate(false, tree.m_pRoot, k); }
    int Remove(std::uint32_t k) {
        tree.m_pParent = nullptr;
        return tree.Remove(tree.Locate(false, tree.m_pRoot, k));
    }
};

// The standard library's balanced tree, counting keys.
struct MapTree {
    std::map<std::uint32_t, std::uint32_t> map;
    std::uint32_t Insert(std::uint32_t k) { return ++map[k]; }
    auto Locate(std::uint32_t k) { return map.find(k); }
    int Remove(std::uint32_t k) {
        auto it = map.find(k);
        if (it == map.end())
            return 0;
        if (--it->second > 0)
            return 1;
        map.erase(it);
        return 2;
    }
};

// The floor of the tree's operations: a plain unbalanced tree of the same shape, a node of
// a key and two links, one allocation each, with nothing else to keep.
struct PlainNode {
    std::uint32_t key;
    PlainNode* smaller = nullptr;
    PlainNode* greater = nullptr;
};

struct PlainTree {
    PlainNode* root = nullptr;
    ~PlainTree() {
        std::vector<PlainNode*> pending{root};
        while (!pending.empty()) {
            PlainNode* p = pending.back();
            pending.pop_back();
            if (p == nullptr)
                continue;
            pending.insert(pending.end(), {p->smaller, p->greater});
            delete p;
        }
    }
    // The link that holds the node of key k, or where it would go.
    PlainNode** LinkOf(std::uint32_t k) {
        PlainNode** link = &root;
        while (*link != nullptr && (*link)->key != k)
            link = k < (*link)->key ? &(*link)->smaller : &(*link)->greater;
        return link;
    }
    PlainNode* Insert(std::uint32_t k) {
        PlainNode** link = LinkOf(k);
        if (*link == nullptr)
            *link = new PlainNode{k};
        return *link;
    }
    PlainNode* Locate(std::uint32_t k) const {
        PlainNode* p = root;
        while (p != nullptr && p->key != k)
            p = k < p->key ? p->smaller : p->greater;
        return p;
    }
    // Removal by copy, as the program's tree removes: the successor takes the node's place.
    // 2 when the key left the tree (it holds each key once), 0 when it was not there.
    int Remove(std::uint32_t k) {
        PlainNode** link = LinkOf(k);
        PlainNode* p = *link;
        if (p == nullptr)
            return 0;
        if (p->greater != nullptr) {
            PlainNode** next = &p->greater;
            while ((*next)->smaller != nullptr)
                next = &(*next)->smaller;
            PlainNode* successor = *next;
            p->key = successor->key;
            *next = successor->greater;
            delete successor;
        } else {
            *link = p->smaller;
            delete p;
        }
        return 2;
    }
};

template <class Tree> void BM_Insert(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Tree tree;
        for (std::uint32_t k : keys)
            benchmark::DoNotOptimize(tree.Insert(k));
    }
}

template <class Tree> void BM_Locate(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    Tree tree;
    for (std::uint32_t k : keys)
        tree.Insert(k);
    for (auto _ : state)
        for (std::uint32_t k : keys)
            benchmark::DoNotOptimize(tree.Locate(k));
}

// Keys 0, 1, 2, ... in order: a chain as long as the input.
template <class Tree> void BM_InsertRising(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state) {
        Tree tree;
        for (std::uint32_t k = 0; k < n; ++k)
            benchmark::DoNotOptimize(tree.Insert(k));
    }
}

// Removes every key in another random order; the tree is built and destroyed outside the
// timing.
template <class Tree> void BM_Remove(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    auto order = keys;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (auto _ : state) {
        state.PauseTiming();
        auto* tree = new Tree;
        for (std::uint32_t k : keys)
            tree->Insert(k);
        state.ResumeTiming();
        for (std::uint32_t k : order)
            benchmark::DoNotOptimize(tree->Remove(k));
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
}

// BM_<name>Insert, BM_<name>Locate and BM_<name>Remove at 1,000 and 100,000 keys.
template <class Tree> void RegisterOperations(const std::string& name) {
    for (auto [op, fn] :
         {std::pair{"Insert", &BM_Insert<Tree>}, std::pair{"Locate", &BM_Locate<Tree>},
          std::pair{"Remove", &BM_Remove<Tree>}})
        benchmark::RegisterBenchmark(("BM_" + name + op).c_str(), fn)
            ->Arg(1000)
            ->Arg(100000)
            ->Unit(benchmark::kMicrosecond);
}

[[maybe_unused]] const bool g_bRegistered = [] {
    RegisterOperations<PlainTree>("Plain");
    RegisterOperations<ProgramTree>("Tree");
    RegisterOperations<MapTree>("Map");
    // A rising run of a million keys against as many random ones.
    benchmark::RegisterBenchmark("BM_TreeInsertRising", BM_InsertRising<ProgramTree>)
        ->Arg(1000000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_TreeInsertRandom", BM_Insert<ProgramTree>)
        ->Arg(1000000)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

// A tree of n keys, every node marked: a chain of rising keys linked directly (range 1 = 0),
// or n random keys (range 1 = 1).
CDisplayTree* MarkedTree(std::size_t n, bool bRandom) {
    auto* tree = new CDisplayTree;
    if (bRandom) {
        for (std::uint32_t k : RandomKeys(n))
            tree->Insert(k);
    } else {
        CTreeNode* pLast = nullptr;
        for (std::uint32_t k = 0; k < n; ++k) {
            CTreeNode* pNode = tree->CreateNode(k);
            (pLast ? pLast->m_pGreater : tree->m_pRoot) = pNode;
            pLast = pNode;
        }
        tree->m_nMaxDepth = static_cast<std::uint32_t>(n - 1);
    }
    std::vector<CTreeNode*> pending{tree->m_pRoot};
    while (!pending.empty()) {
        CTreeNode* p = pending.back();
        pending.pop_back();
        if (p == nullptr)
            continue;
        p->m_pInfo->nMark = MARK_PATH;
        pending.insert(pending.end(), {p->m_pSmaller, p->m_pGreater});
    }
    return tree;
}

// Delete selected with every node marked, against the floor of one visit and one release
// of each node: destroying the same tree.
void BM_DeleteSelected(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CDisplayTree* tree = MarkedTree(static_cast<std::size_t>(state.range(0)), state.range(1));
        state.ResumeTiming();
        path::RemoveMarked(*tree, tree->m_pRoot);
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
}

void BM_DestroyTree(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CDisplayTree* tree = MarkedTree(static_cast<std::size_t>(state.range(0)), state.range(1));
        state.ResumeTiming();
        delete tree;
    }
}

} // namespace

BENCHMARK(BM_DeleteSelected)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyTree)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

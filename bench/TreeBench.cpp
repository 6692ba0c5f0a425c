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

void BM_TreeInsert(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        CDisplayTree tree;
        for (std::uint32_t k : keys)
            benchmark::DoNotOptimize(tree.Insert(k));
    }
}

void BM_MapInsert(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::map<std::uint32_t, std::uint32_t> map;
        for (std::uint32_t k : keys)
            benchmark::DoNotOptimize(++map[k]);
    }
}

void BM_TreeLocate(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    CDisplayTree tree;
    for (std::uint32_t k : keys)
        tree.Insert(k);
    for (auto _ : state)
        for (std::uint32_t k : keys)
            benchmark::DoNotOptimize(tree.Locate(false, tree.m_pRoot, k));
}

void BM_MapLocate(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    std::map<std::uint32_t, std::uint32_t> map;
    for (std::uint32_t k : keys)
        ++map[k];
    for (auto _ : state)
        for (std::uint32_t k : keys)
            benchmark::DoNotOptimize(map.find(k));
}

// Removes every key in another random order; the tree is rebuilt outside the timing.
void BM_TreeRemove(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    auto order = keys;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (auto _ : state) {
        state.PauseTiming();
        auto* tree = new CDisplayTree;
        for (std::uint32_t k : keys)
            tree->Insert(k);
        state.ResumeTiming();
        for (std::uint32_t k : order) {
            tree->m_pParent = nullptr;
            benchmark::DoNotOptimize(tree->Remove(tree->Locate(false, tree->m_pRoot, k)));
        }
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
}

void BM_MapRemove(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    auto order = keys;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (auto _ : state) {
        state.PauseTiming();
        auto* map = new std::map<std::uint32_t, std::uint32_t>;
        for (std::uint32_t k : keys)
            ++(*map)[k];
        state.ResumeTiming();
        for (std::uint32_t k : order) {
            auto it = map->find(k);
            if (it != map->end() && --it->second == 0)
                map->erase(it);
        }
        state.PauseTiming();
        delete map;
        state.ResumeTiming();
    }
}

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
    PlainNode* Find(std::uint32_t k) const {
        PlainNode* p = root;
        while (p != nullptr && p->key != k)
            p = k < p->key ? p->smaller : p->greater;
        return p;
    }
    // Removal by copy, as the program's tree removes: the successor takes the node's place.
    void Remove(std::uint32_t k) {
        PlainNode** link = LinkOf(k);
        PlainNode* p = *link;
        if (p == nullptr)
            return;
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
    }
};

void BM_PlainInsert(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        PlainTree tree;
        for (std::uint32_t k : keys)
            benchmark::DoNotOptimize(tree.Insert(k));
    }
}

void BM_PlainLocate(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    PlainTree tree;
    for (std::uint32_t k : keys)
        tree.Insert(k);
    for (auto _ : state)
        for (std::uint32_t k : keys)
            benchmark::DoNotOptimize(tree.Find(k));
}

void BM_PlainRemove(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<std::size_t>(state.range(0)));
    auto order = keys;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (auto _ : state) {
        state.PauseTiming();
        auto* tree = new PlainTree;
        for (std::uint32_t k : keys)
            tree->Insert(k);
        state.ResumeTiming();
        for (std::uint32_t k : order)
            tree->Remove(k);
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
}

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
BENCHMARK(BM_PlainInsert)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLocate)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRemove)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TreeInsert)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapInsert)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TreeLocate)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapLocate)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TreeRemove)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapRemove)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

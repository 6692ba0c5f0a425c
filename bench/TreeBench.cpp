#include "path/LevelHeights.h"
#include "path/LongestPath.h"
#include "path/MarkedRemoval.h"
#include "tree/DisplayTree.h"
#include "tree/NodeInfo.h"
#include "tree/TreeNode.h"

#include "bench/Paired.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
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

// Inserts n random keys into a new tree, destroyed within the run.
template <class Tree> WorkloadMaker Inserts(std::size_t n) {
    return [n]() -> std::optional<Workload> {
        auto keys = std::make_shared<std::vector<std::uint32_t>>(RandomKeys(n));
        return Workload{[keys] {
            Tree tree;
            for (std::uint32_t k : *keys)
                benchmark::DoNotOptimize(tree.Insert(k));
        }};
    };
}

// Keys 0, 1, 2, ... in order: a chain as long as the input.
template <class Tree> WorkloadMaker RisingInserts(std::uint32_t n) {
    return [n]() -> std::optional<Workload> {
        return Workload{[n] {
            Tree tree;
            for (std::uint32_t k = 0; k < n; ++k)
                benchmark::DoNotOptimize(tree.Insert(k));
        }};
    };
}

// Locates each of n random keys in the tree they built.
template <class Tree> WorkloadMaker Locates(std::size_t n) {
    return [n]() -> std::optional<Workload> {
        auto keys = std::make_shared<std::vector<std::uint32_t>>(RandomKeys(n));
        auto tree = std::make_shared<Tree>();
        for (std::uint32_t k : *keys)
            tree->Insert(k);
        return Workload{[keys, tree] {
            for (std::uint32_t k : *keys)
                benchmark::DoNotOptimize(tree->Locate(k));
        }};
    };
}

// Removes every key in another random order; the tree is built untimed before each run.
template <class Tree> WorkloadMaker Removes(std::size_t n) {
    return [n]() -> std::optional<Workload> {
        auto keys = std::make_shared<std::vector<std::uint32_t>>(RandomKeys(n));
        auto order = std::make_shared<std::vector<std::uint32_t>>(*keys);
        std::shuffle(order->begin(), order->end(), std::mt19937(7));
        auto tree = std::make_shared<std::unique_ptr<Tree>>();
        return Workload{[order, tree] {
                            for (std::uint32_t k : *order)
                                benchmark::DoNotOptimize((*tree)->Remove(k));
                        },
                        [keys, tree] {
                            tree->reset();
                            *tree = std::make_unique<Tree>();
                            for (std::uint32_t k : *keys)
                                (*tree)->Insert(k);
                        }};
    };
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

// Delete selected with every node marked, and its floor of one visit and one release of
// each node: destroying the same tree.
WorkloadMaker DeletesSelected(std::size_t n, bool bRandom) {
    return [n, bRandom]() -> std::optional<Workload> {
        auto tree = std::make_shared<std::unique_ptr<CDisplayTree>>();
        return Workload{[tree] { path::RemoveMarked(**tree, (*tree)->m_pRoot); },
                        [tree, n, bRandom] { tree->reset(MarkedTree(n, bRandom)); }};
    };
}

WorkloadMaker Destroys(std::size_t n, bool bRandom) {
    return [n, bRandom]() -> std::optional<Workload> {
        auto tree = std::make_shared<std::unique_ptr<CDisplayTree>>();
        return Workload{[tree] { tree->reset(); },
                        [tree, n, bRandom] { tree->reset(MarkedTree(n, bRandom)); }};
    };
}

// The height pass that tells the path, by levels or in post-order, over one tree of n random
// keys made once.
WorkloadMaker HeightPasses(std::size_t n, bool bByLevels) {
    return [n, bByLevels]() -> std::optional<Workload> {
        auto tree = std::make_shared<CDisplayTree>();
        for (std::uint32_t k : RandomKeys(n))
            tree->Insert(k);
        return Workload{[tree, bByLevels] {
            const path::HeightPass pass = bByLevels
                                              ? path::ComputeHeightsByLevels(tree->m_pRoot)
                                              : path::ComputeHeights(tree->m_pRoot, {}, false);
            benchmark::DoNotOptimize(pass);
        }};
    };
}

[[maybe_unused]] const bool g_bRegistered = [] {
    for (std::size_t n : {1000, 100000}) {
        const std::string size = "/" + std::to_string(n);
        // The program's tree at the floor of a plain tree of the same shape, and beside the
        // standard library's balanced one.
        RegisterPair("TreeInsert" + size, Inserts<ProgramTree>(n), "PlainInsert" + size,
                     Inserts<PlainTree>(n), 1.1);
        RegisterPair("TreeLocate" + size, Locates<ProgramTree>(n), "PlainLocate" + size,
                     Locates<PlainTree>(n), 1.1);
        RegisterPair("TreeRemove" + size, Removes<ProgramTree>(n), "PlainRemove" + size,
                     Removes<PlainTree>(n), 1.1);
        const double mapTarget = n == 1000 ? 1.3 : 1.1;
        RegisterPair("TreeInsert" + size, Inserts<ProgramTree>(n), "MapInsert" + size,
                     Inserts<MapTree>(n), mapTarget);
        RegisterPair("TreeLocate" + size, Locates<ProgramTree>(n), "MapLocate" + size,
                     Locates<MapTree>(n), mapTarget);
        RegisterPair("TreeRemove" + size, Removes<ProgramTree>(n), "MapRemove" + size,
                     Removes<MapTree>(n), mapTarget);
    }
    // A rising run of a million keys against as many random ones.
    RegisterPair("TreeInsertRising/1000000", RisingInserts<ProgramTree>(1000000),
                 "TreeInsertRandom/1000000", Inserts<ProgramTree>(1000000), 3.0);
    RegisterPair("HeightsByLevels/1000000", HeightPasses(1000000, true),
                 "HeightsInPostOrder/1000000", HeightPasses(1000000, false), 0);
    for (bool bRandom : {false, true}) {
        const std::string shape = bRandom ? "/100000/random" : "/100000/chain";
        RegisterPair("DeleteSelected" + shape, DeletesSelected(100000, bRandom),
                     "DestroyTree" + shape, Destroys(100000, bRandom), 0);
    }
    return true;
}();

} // namespace

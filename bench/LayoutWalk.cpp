/*
 * Inserts the keys into a plain search tree once, then gives back a workload that times nothing
 * but the layout walk. The walk keeps its own stack, so a deep tree costs heap rather than call
 * stack. Tree and frontiers are shared by the workload's copies and reused by each run.
 */
#include "bench/LayoutWalk.h"

#include "tree/SearchTree.h"
#include "tree/TreeNode.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>

UINT LayoutWalk(const CTreeNode* pRoot, std::vector<UINT>& levels) {
    struct Step {
        const CTreeNode* pNode;
        UINT nDepth, nProposed, nColumn = 0, nLeft = 0;
        int stage = 0;
    };
    // Frontiers left from the last run would push every node further right.
    std::fill(levels.begin(), levels.end(), 0u);
    std::vector<Step> stack{{pRoot, 0, 1}};
    UINT nResult = 0;
    while (!stack.empty()) {
        Step& top = stack.back();
        if (top.stage == 0) {
            top.nColumn = std::max(top.nProposed, levels[top.nDepth] + 1);
            top.nLeft = top.nColumn - 1;
            top.stage = 1;
            if (top.pNode->m_pSmaller != nullptr) {
                // The push may move the stack's storage, so top is not used after it.
                stack.push_back({top.pNode->m_pSmaller, top.nDepth + 1, top.nLeft});
                continue;
            }
            nResult = top.nLeft;
        }
        if (top.stage == 1) {
            // Back from the smaller child, nResult holds that child's column.
            top.nLeft = nResult;
            top.stage = 2;
            if (top.pNode->m_pGreater != nullptr) {
                stack.push_back({top.pNode->m_pGreater, top.nDepth + 1, top.nLeft + 2});
                continue;
            }
            nResult = top.nLeft + 2;
        }
        const UINT nPlaced = (top.nLeft + nResult) / 2;
        levels[top.nDepth] = std::max(levels[top.nDepth], nPlaced);
        nResult = nPlaced;
        stack.pop_back();
    }
    return nResult;
}

Workload BareLayoutWalk(long n, unsigned nSeed, bool bChain) {
    auto plain = std::make_shared<CSearchTree>();
    std::mt19937 rng(nSeed);
    for (long i = 0; i < n; ++i)
        plain->Insert(bChain ? static_cast<std::uint32_t>(i) : rng());
    auto levels = std::make_shared<std::vector<UINT>>(plain->m_nMaxDepth + 1);
    return Workload{
        [plain, levels] { benchmark::DoNotOptimize(LayoutWalk(plain->m_pRoot, *levels)); }};
}

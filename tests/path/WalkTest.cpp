// The walks of the tree, which keep their pending nodes on the heap, against plain recursive
// versions of the same rules kept here as the reference, over seeded random trees.

#include "path/LevelHeights.h"
#include "path/LongestPath.h"
#include "path/MarkedRemoval.h"
#include "support/TreeChecks.h"

#include <numeric>
#include <random>

namespace {

// The reference rules, written as functions that call themselves.
namespace reference {

std::uint32_t ComputeHeights(CTreeNode* pNode, CTreeNode*& pBest, std::uint32_t& nBestLen,
                             std::uint8_t& bTie) {
    if (pNode == nullptr)
        return 0;
    const std::uint32_t nSmaller = ComputeHeights(pNode->m_pSmaller, pBest, nBestLen, bTie);
    const std::uint32_t nGreater = ComputeHeights(pNode->m_pGreater, pBest, nBestLen, bTie);
    *pNode->m_pInfo = NodeInfo{nSmaller, nGreater, MARK_NONE};
    const std::uint32_t nLength = nSmaller + nGreater;
    if (nLength == nBestLen) {
        bTie = 1;
    } else if (nLength > nBestLen) {
        pBest = pNode;
        nBestLen = nLength;
        bTie = 0;
    }
    return 1 + std::max(nSmaller, nGreater);
}

// Each removal searches for its node from the root to learn the parent.
void RemoveMarked(CSearchTree& tree, CTreeNode* pNode) {
    if (pNode == nullptr)
        return;
    RemoveMarked(tree, pNode->m_pSmaller);
    RemoveMarked(tree, pNode->m_pGreater);
    if (pNode->m_pInfo->nMark == MARK_PATH) {
        tree.m_pParent = nullptr;
        tree.Remove(tree.Locate(false, tree.m_pRoot, pNode->m_nKey));
    }
}

} // namespace reference

// Seeded trees of every kind of shape: random keys over a wide and a narrow range (so with
// repeats), and runs of rising or falling keys grafted in.
std::vector<std::uint32_t> RandomKeys(std::uint32_t nSeed) {
    std::mt19937 rng(nSeed);
    std::vector<std::uint32_t> keys;
    const std::uint32_t nCount = 1 + rng() % 300;
    const std::uint32_t nRange = nSeed % 2 ? 1000 : 60;
    while (keys.size() < nCount) {
        const std::uint32_t nStart = rng() % nRange;
        switch (rng() % 4) {
        case 0:
            for (std::uint32_t k = 0; k < 8; ++k)
                keys.push_back(nStart + k);
            break;
        case 1:
            for (std::uint32_t k = 0; k < 8; ++k)
                keys.push_back(nStart + 8 - k);
            break;
        default:
            keys.push_back(nStart);
        }
    }
    return keys;
}

constexpr std::uint32_t kTrees = 300;

TEST(Walks, HeightPassAgreesWithTheRecursiveRules) {
    for (std::uint32_t nSeed = 1; nSeed <= kTrees; ++nSeed) {
        CDisplayTree tree, expected;
        treecheck::InsertAll(tree, RandomKeys(nSeed));
        treecheck::InsertAll(expected, RandomKeys(nSeed));
        CTreeNode* pExpectedBest = nullptr;
        std::uint32_t nExpectedLen = 0;
        std::uint8_t bExpectedTie = 0;
        const path::HeightPass pass = path::ComputeHeights(tree.m_pRoot);
        const std::uint32_t nHeight = pass.nHeight, nLen = pass.best.nBestLen;
        const std::uint8_t bTie = pass.best.bTie;
        CTreeNode* pBest = pass.best.pBest;
        ASSERT_EQ(nHeight, reference::ComputeHeights(expected.m_pRoot, pExpectedBest, nExpectedLen,
                                                     bExpectedTie));
        ASSERT_EQ(nLen, nExpectedLen) << nSeed;
        ASSERT_EQ(bTie, bExpectedTie) << nSeed;
        ASSERT_EQ(pBest == nullptr, pExpectedBest == nullptr) << nSeed;
        if (pBest != nullptr) {
            ASSERT_EQ(pBest->m_nKey, pExpectedBest->m_nKey) << nSeed;
        }
        // Every node's heights and mark, compared through the full shape.
        std::vector<const CTreeNode*> a{tree.m_pRoot}, b{expected.m_pRoot};
        while (!a.empty()) {
            const CTreeNode *p = a.back(), *q = b.back();
            a.pop_back();
            b.pop_back();
            ASSERT_EQ(p == nullptr, q == nullptr);
            if (p == nullptr)
                continue;
            ASSERT_EQ(p->m_pInfo->nSmallerHeight, q->m_pInfo->nSmallerHeight) << p->m_nKey;
            ASSERT_EQ(p->m_pInfo->nGreaterHeight, q->m_pInfo->nGreaterHeight) << p->m_nKey;
            ASSERT_EQ(p->m_pInfo->nMark, q->m_pInfo->nMark);
            a.insert(a.end(), {p->m_pSmaller, p->m_pGreater});
            b.insert(b.end(), {q->m_pSmaller, q->m_pGreater});
        }
    }
}

// The pass by levels over the same trees and over full trees (where whole levels tie) and
// chains: the same height, apex, length and tie as the recursive rules, the same heights
// where the path is read, each node seen once, and the marks left as they were.
TEST(Walks, LevelPassAgreesWithTheRecursiveRules) {
    std::vector<std::vector<std::uint32_t>> trees;
    for (std::uint32_t nSeed = 1; nSeed <= kTrees; ++nSeed)
        trees.push_back(RandomKeys(nSeed));
    trees.push_back({50, 25, 75, 10, 30, 60, 90, 5, 12, 27, 33, 55, 65, 85, 95});
    trees.push_back({40, 20, 60, 10, 30, 50, 70});
    trees.push_back({10, 5, 3, 7}); // the root ties the node below it
    trees.push_back({7});
    trees.push_back({});
    std::vector<std::uint32_t> chain(500);
    std::iota(chain.begin(), chain.end(), 1);
    trees.push_back(chain);
    trees.push_back({chain.rbegin(), chain.rend()});
    for (std::size_t nTree = 0; nTree < trees.size(); ++nTree) {
        CDisplayTree tree, expected;
        treecheck::InsertAll(tree, trees[nTree]);
        treecheck::InsertAll(expected, trees[nTree]);
        std::mt19937 rng(static_cast<std::uint32_t>(nTree));
        std::vector<CTreeNode*> pending{tree.m_pRoot};
        while (!pending.empty()) {
            CTreeNode* p = pending.back();
            pending.pop_back();
            if (p == nullptr)
                continue;
            p->m_pInfo->nMark = rng() % 3 == 0 ? MARK_PATH : MARK_NONE;
            pending.insert(pending.end(), {p->m_pSmaller, p->m_pGreater});
        }
        const std::vector<std::uint32_t> marked = treecheck::KeysMarked(tree.m_pRoot, MARK_PATH);

        std::size_t nSeen = 0;
        const path::HeightPass pass =
            path::ComputeHeightsByLevels(tree.m_pRoot, [&](const CTreeNode*) { ++nSeen; });
        CTreeNode* pExpectedBest = nullptr;
        std::uint32_t nExpectedLen = 0;
        std::uint8_t bExpectedTie = 0;
        ASSERT_EQ(pass.nHeight, reference::ComputeHeights(expected.m_pRoot, pExpectedBest,
                                                          nExpectedLen, bExpectedTie));
        ASSERT_EQ(nSeen, tree.m_nNodes);
        ASSERT_EQ(pass.best.nBestLen, nExpectedLen) << nTree;
        ASSERT_EQ(pass.best.bTie, bExpectedTie) << nTree;
        ASSERT_EQ(pass.best.pBest == nullptr, pExpectedBest == nullptr) << nTree;
        if (pass.best.pBest != nullptr) {
            ASSERT_EQ(pass.best.pBest->m_nKey, pExpectedBest->m_nKey) << nTree;
        }
        ASSERT_EQ(treecheck::KeysMarked(tree.m_pRoot, MARK_PATH), marked);
        // The heights the path is read from: down each side of the apex as a longest path
        // goes on, against the recursive pass's.
        if (pExpectedBest == nullptr)
            continue;
        std::vector<const CTreeNode*> down{pExpectedBest};
        for (const CTreeNode* pSide : {pExpectedBest->m_pSmaller, pExpectedBest->m_pGreater})
            for (const CTreeNode* p = pSide; p != nullptr; p = path::DeeperChild(p))
                down.push_back(p);
        for (const CTreeNode* q : down) {
            const CTreeNode* p = tree.Locate(false, tree.m_pRoot, q->m_nKey);
            ASSERT_EQ(p->m_pInfo->nSmallerHeight, q->m_pInfo->nSmallerHeight) << q->m_nKey;
            ASSERT_EQ(p->m_pInfo->nGreaterHeight, q->m_pInfo->nGreaterHeight) << q->m_nKey;
        }
    }
}

// Random marks, including marked nodes with repeated keys, then one Delete selected: the
// same tree, counts, marks and walk state as removing each through a search from the root.
TEST(Walks, RemovalOfMarkedNodesAgreesWithOneSearchEach) {
    for (std::uint32_t nSeed = 1; nSeed <= kTrees; ++nSeed) {
        CDisplayTree tree, expected;
        treecheck::InsertAll(tree, RandomKeys(nSeed));
        treecheck::InsertAll(expected, RandomKeys(nSeed));
        std::mt19937 rng(nSeed);
        std::vector<CTreeNode*> a{tree.m_pRoot}, b{expected.m_pRoot};
        while (!a.empty()) {
            CTreeNode *p = a.back(), *q = b.back();
            a.pop_back();
            b.pop_back();
            if (p == nullptr)
                continue;
            p->m_pInfo->nMark = q->m_pInfo->nMark = rng() % 3 == 0 ? MARK_PATH : MARK_NONE;
            a.insert(a.end(), {p->m_pSmaller, p->m_pGreater});
            b.insert(b.end(), {q->m_pSmaller, q->m_pGreater});
        }
        tree.m_nDepth = expected.m_nDepth = 7;
        path::RemoveMarked(tree, tree.m_pRoot);
        reference::RemoveMarked(expected, expected.m_pRoot);
        ASSERT_EQ(treecheck::Shape(tree.m_pRoot, true), treecheck::Shape(expected.m_pRoot, true))
            << nSeed;
        ASSERT_EQ(tree.m_nNodes, expected.m_nNodes);
        ASSERT_EQ(tree.m_nDepth, expected.m_nDepth);
        ASSERT_EQ(tree.m_pParent == nullptr, expected.m_pParent == nullptr);
        treecheck::ExpectInvariants(tree, true);
    }
}

TEST(Walks, DestructionAgreesWithTheRecursiveOrder) {
    for (std::uint32_t nSeed = 1; nSeed <= kTrees; ++nSeed) {
        std::vector<std::uint32_t> destroyed, expected;
        treecheck::g_pDestroyed = &destroyed;
        {
            treecheck::CCountingTree tree;
            treecheck::InsertAll(tree, RandomKeys(nSeed));
            treecheck::DestructionOrder(tree.m_pRoot, expected);
        }
        treecheck::g_pDestroyed = nullptr;
        ASSERT_EQ(destroyed, expected) << nSeed;
    }
}

} // namespace

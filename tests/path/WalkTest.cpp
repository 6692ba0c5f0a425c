// The walks of the tree, which keep their pending nodes on the heap, against plain recursive
// versions of the same rules kept here as the reference, over seeded random trees.

#include "path/LongestPath.h"
#include "path/MarkedRemoval.h"
#include "support/TreeChecks.h"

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

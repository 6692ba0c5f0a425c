/*
 * Checks how the search tree grows, what a lookup leaves behind and in which order nodes are
 * destroyed. Insert is tested through a table of key sequences and through the node pointers it
 * returns, while Locate is called directly to watch the depth counter and parent it updates. The
 * destruction tests use a tree whose nodes log their keys through the shared g_pDestroyed, which
 * must point to a live vector whenever such a node dies.
 */
#include "support/TreeChecks.h"

#include <random>
#include <vector>

using treecheck::InsertAll;
using treecheck::Shape;

namespace {

// Depth counts from 0 at the root, so a single key has nMaxDepth 0 and a chain of five has 4.
struct InsertCase {
    const char* name;
    std::vector<std::uint32_t> keys;
    const char* shape;
    std::uint32_t nNodes;
    std::uint32_t nMaxDepth;
    friend void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }
};

class InsertTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertTest, BuildsTheShapeAndCounts) {
    const InsertCase& c = GetParam();
    CDisplayTree tree;
    InsertAll(tree, c.keys);
    EXPECT_EQ(Shape(tree.m_pRoot), c.shape);
    EXPECT_EQ(tree.m_nNodes, c.nNodes);
    EXPECT_EQ(tree.m_nMaxDepth, c.nMaxDepth);
    EXPECT_EQ(tree.m_pParent, nullptr);
    treecheck::ExpectInvariants(tree, true);
}

// RepeatDeepKey adds five keys but makes three nodes: the second 40 and the second 30 only raise
// counts, and the deepest node, 40, lies two levels below the root. The two unsigned cases would
// come out mirrored if keys were compared as signed numbers, since 4294967295 would then count as
// -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertTest,
    ::testing::Values(InsertCase{"Empty", {}, "", 0, 0}, InsertCase{"OneKey", {7}, "7", 1, 0},
                      InsertCase{"RepeatedKeyIsCounted", {7, 7}, "7*2", 1, 0},
                      InsertCase{"SmallerThenGreater", {50, 30, 40}, "50(30(,40),)", 3, 2},
                      InsertCase{"UnsignedRising", {0, 4294967295u}, "0(,4294967295)", 2, 1},
                      InsertCase{"UnsignedFalling", {4294967295u, 0}, "4294967295(0,)", 2, 1},
                      InsertCase{"RisingChain", {1, 2, 3, 4, 5}, "1(,2(,3(,4(,5))))", 5, 4},
                      InsertCase{"RepeatDeepKey", {50, 30, 40, 40, 30}, "50(30*2(,40*2),)", 3, 2}),
    [](const auto& info) { return info.param.name; });

TEST(SearchTree, InsertReturnsTheKeysNodeNewOrExisting) {
    CSearchTree tree;
    CTreeNode* pFirst = tree.Insert(7);
    EXPECT_EQ(pFirst, tree.m_pRoot);
    EXPECT_EQ(tree.Insert(7), pFirst);
    EXPECT_EQ(pFirst->m_nCount, 2u);
    CTreeNode* pNine = tree.Insert(9);
    EXPECT_EQ(pFirst->m_pGreater, pNine);
    EXPECT_EQ(tree.Insert(9), pNine);

    // A count at its largest stays there: no wrap to 0 (a node of count 0 would be no key).
    pNine->m_nCount = UINT32_MAX - 1;
    // The first of these two insertions brings the count to UINT32_MAX, and the second must leave
    // it there.
    tree.Insert(9);
    tree.Insert(9);
    EXPECT_EQ(pNine->m_nCount, UINT32_MAX);
    pFirst->m_nCount = UINT32_MAX;
    tree.Insert(7); // the least key, which an insertion at the tree's end reaches
    EXPECT_EQ(pFirst->m_nCount, UINT32_MAX);
}

TEST(SearchTree, FactoriesDifferInPayload) {
    CSearchTree plain;
    CDisplayTree display;
    EXPECT_EQ(plain.Insert(1)->m_pInfo, nullptr);
    CTreeNode* pNode = display.Insert(1);
    ASSERT_NE(pNode->m_pInfo, nullptr);
    // Each display node needs a record of its own; a shared one would give both nodes the same
    // mark and heights.
    EXPECT_EQ(display.Insert(2)->m_pInfo == pNode->m_pInfo, false);
}

// Locate's walk state: the depth counter grows by the nodes passed, the parent is the last
// node passed, and neither changes when the start node holds the key.
TEST(SearchTree, LocateLeavesTheWalkState) {
    CDisplayTree tree;
    InsertAll(tree, {50, 30});
    CTreeNode* pThirty = tree.m_pRoot->m_pSmaller;

    // Starting from 5 rather than 0 shows that Locate adds to the counter and does not reset it:
    // the search for 20 passes 50 and 30 and ends at 7.
    tree.m_nDepth = 5;
    tree.m_pParent = nullptr;
    EXPECT_EQ(tree.Locate(false, tree.m_pRoot, 20), nullptr);
    EXPECT_EQ(tree.m_pParent, pThirty);
    EXPECT_EQ(tree.m_nDepth, 7u);
    EXPECT_EQ(tree.m_nNodes, 2u);

    // 30 is not the root's parent, so any write to m_pParent by the next lookup would show.
    tree.m_pParent = pThirty;
    EXPECT_EQ(tree.Locate(false, tree.m_pRoot, 50), tree.m_pRoot);
    EXPECT_EQ(tree.m_pParent, pThirty);
    EXPECT_EQ(tree.m_nDepth, 7u);
    EXPECT_EQ(tree.m_pRoot->m_nCount, 1u);

    // With true as its first argument Locate also counts the key it finds, raising 30 to 2 without
    // a new node.
    tree.m_pParent = nullptr;
    EXPECT_EQ(tree.Locate(true, tree.m_pRoot, 30), pThirty);
    EXPECT_EQ(pThirty->m_nCount, 2u);
    EXPECT_EQ(tree.m_pParent, tree.m_pRoot);
    EXPECT_EQ(tree.m_nNodes, 2u);

    CDisplayTree empty;
    empty.m_nDepth = 3;
    EXPECT_EQ(empty.Locate(false, empty.m_pRoot, 1), nullptr);
    // Even when asked to insert, Locate makes nothing from a null start, so the first node of an
    // empty tree has to be created by its caller.
    EXPECT_EQ(empty.Locate(true, nullptr, 1), nullptr);
    EXPECT_EQ(empty.m_nDepth, 3u);
    EXPECT_EQ(empty.m_pParent, nullptr);
    EXPECT_EQ(empty.m_nNodes, 0u);
}

// The mark of 2 was set by 40. After both removals 30 returns at depth 1, which must neither lower
// the mark nor restart it.
TEST(SearchTree, DepthMarkSurvivesRemovals) {
    CDisplayTree tree;
    InsertAll(tree, {50, 30, 40});
    for (std::uint32_t nKey : {40u, 30u}) {
        tree.m_pParent = nullptr;
        EXPECT_EQ(tree.Remove(tree.Locate(false, tree.m_pRoot, nKey)), 2);
    }
    tree.Insert(30);
    EXPECT_EQ(tree.m_nMaxDepth, 2u);
}

using treecheck::CCountingTree;
using treecheck::g_pDestroyed;

// The first tree is 50(25(10,30),75(60,90*2)). Taking the greater side, then the smaller, then the
// node gives 90, 60, 75, 30, 10, 25, 50; the repeated 90 is one node and is logged once.
TEST(SearchTree, DestructionIsPostOrderGreaterSideFirst) {
    std::vector<std::uint32_t> destroyed;
    g_pDestroyed = &destroyed;
    {
        CCountingTree tree;
        InsertAll(tree, {50, 25, 75, 10, 30, 60, 90, 90});
        tree.DestroySubtree(tree.m_pRoot);
        // The root pointer must be null by now, because the tree's destructor still runs at the
        // end of this block.
        EXPECT_EQ(tree.m_pRoot, nullptr);
        EXPECT_EQ(destroyed, (std::vector<std::uint32_t>{90, 60, 75, 30, 10, 25, 50}));
    }
    EXPECT_EQ(destroyed.size(), 7u) << "the destructor must not destroy anything again";
    destroyed.clear();
    {
        // Here nothing is destroyed by hand, so the log shows the order the destructor itself
        // follows.
        CCountingTree tree;
        InsertAll(tree, {2, 1, 3});
    }
    EXPECT_EQ(destroyed, (std::vector<std::uint32_t>{3, 1, 2}));
    // The vector is local to the test, so the shared pointer must not outlive it.
    g_pDestroyed = nullptr;
}

// Random trees with repeats: a subtree inside the tree, then the rest as the tree goes.
TEST(SearchTree, RandomTreesAreDestroyedInTheRecursiveOrder) {
    std::vector<std::uint32_t> destroyed;
    g_pDestroyed = &destroyed;
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        std::vector<std::uint32_t> expected;
        {
            CCountingTree tree;
            for (int i = 0; i < 3000; ++i)
                tree.Insert(rng() % 2000);
            // The expected order is collected first, while the nodes can still be walked.
            treecheck::DestructionOrder(tree.m_pRoot->m_pSmaller, expected);
            tree.DestroySubtree(tree.m_pRoot->m_pSmaller);
            ASSERT_EQ(destroyed, expected) << seed;
            // The link is cut here so that neither the walk below nor the tree's destructor can
            // follow it into destroyed nodes.
            tree.m_pRoot->m_pSmaller = nullptr;
            expected.clear();
            destroyed.clear();
            treecheck::DestructionOrder(tree.m_pRoot, expected);
        }
        // Compared outside the block, since the rest of the tree is destroyed only when it goes
        // out of scope.
        ASSERT_EQ(destroyed, expected) << seed;
        destroyed.clear();
    }
    g_pDestroyed = nullptr;
}

} // namespace

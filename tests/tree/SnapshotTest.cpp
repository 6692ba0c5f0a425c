#include "support/TreeChecks.h"
#include "tree/TreeSnapshot.h"

#include <random>

using treecheck::Shape;

namespace {

// A snapshot put back into another tree gives the same shape, counts, marks and depth mark,
// whatever order built it: random keys with repeats, and both monotone chains.
TEST(SnapshotTest, RestoresTheTreeNodeForNode) {
    std::mt19937 random(7);
    for (int nTrial = 0; nTrial < 200; ++nTrial) {
        CDisplayTree tree;
        const int nKeys = nTrial % 40;
        std::uniform_int_distribution<std::uint32_t> key(0, nTrial % 3 == 0 ? 10 : 1000);
        for (int i = 0; i < nKeys; ++i) {
            CTreeNode* pNode = tree.Insert(nTrial % 5 == 1   ? i
                                           : nTrial % 5 == 2 ? -i
                                                             : key(random));
            pNode->m_pInfo->nMark = key(random) % 4;
        }
        tree.m_nMaxDepth += nTrial % 3; // a high-water above the depth stays as it was
        CDisplayTree copy;
        copy.Insert(99999);
        RestoreSnapshot(copy, TakeSnapshot(tree));
        ASSERT_EQ(Shape(copy.m_pRoot, true), Shape(tree.m_pRoot, true));
        EXPECT_EQ(copy.m_nNodes, tree.m_nNodes);
        EXPECT_EQ(copy.m_nMaxDepth, tree.m_nMaxDepth);
        // The restored tree goes on as the original does.
        for (std::uint32_t k : {0u, 500u, 4000u}) {
            tree.Insert(k);
            copy.Insert(k);
        }
        EXPECT_EQ(Shape(copy.m_pRoot, true), Shape(tree.m_pRoot, true));
    }
}

TEST(SnapshotTest, WalksPreOrder) {
    CDisplayTree tree;
    treecheck::InsertAll(tree, {50, 20, 70, 10, 30, 60, 80, 25});
    std::vector<std::uint32_t> keys;
    WalkPreOrder(tree.m_pRoot, [&](const CTreeNode* p) { keys.push_back(p->m_nKey); });
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{50, 20, 10, 30, 25, 70, 60, 80}));
}

// A chain far deeper than any stack is taken and put back.
TEST(SnapshotTest, DeepChain) {
    CDisplayTree tree;
    for (std::uint32_t k = 0; k < 300000; ++k)
        tree.Insert(k);
    const TreeSnapshot snapshot = TakeSnapshot(tree);
    CDisplayTree copy;
    RestoreSnapshot(copy, snapshot);
    EXPECT_EQ(TakeSnapshot(copy), snapshot);
}

} // namespace

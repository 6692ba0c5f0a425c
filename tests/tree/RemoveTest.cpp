/*
 * Checks removal from the search tree by result code, remaining shape, node count and depth mark.
 * Most tests go through RemoveKey, which pairs a lookup with Remove, since the lookup leaves in
 * m_pParent the parent that Remove works with. A table covers the shapes a removal can meet, and
 * separate tests cover a null node, a leaf whose parent is unknown, and the payload that travels
 * with a replacement key.
 */
#include "support/TreeChecks.h"

#include <utility>
#include <vector>

using treecheck::InsertAll;
using treecheck::Shape;

namespace {

// Removes one occurrence of nKey the way the commands do: parent cleared, then looked up.
std::uint8_t RemoveKey(CSearchTree& tree, std::uint32_t nKey) {
    // Locate does not touch m_pParent when the root itself holds the key, so a parent left by an
    // earlier walk would otherwise reach Remove as if it belonged to the root.
    tree.m_pParent = nullptr;
    return tree.Remove(tree.Locate(false, tree.m_pRoot, nKey));
}

// Keys go in by the order given, which fixes the starting shape. A result of 0 means the key was
// absent, 1 that only its count fell, 2 that a node went. nMaxDepth is the mark set by the
// insertions, which removals do not lower.
struct RemoveCase {
    const char* name;
    std::vector<std::uint32_t> keys;
    std::vector<std::pair<std::uint32_t, int>> removals; // key, expected result
    const char* shape;
    std::uint32_t nMaxDepth;
    friend void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }
};

class RemoveTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveTest, LeavesTheShape) {
    const RemoveCase& c = GetParam();
    CDisplayTree tree;
    InsertAll(tree, c.keys);
    CTreeNode* pRoot = tree.m_pRoot;
    for (auto [nKey, nResult] : c.removals) {
        EXPECT_EQ(RemoveKey(tree, nKey), nResult) << "removing " << nKey;
        // A failed lookup leaves m_pParent at the last node passed, as with 6 sought in a tree of
        // 5, so null is expected only after a real removal.
        if (nResult != 0) {
            EXPECT_EQ(tree.m_pParent, nullptr);
        }
        treecheck::ExpectInvariants(tree, true);
    }
    EXPECT_EQ(Shape(tree.m_pRoot), c.shape);
    EXPECT_EQ(tree.m_nMaxDepth, c.nMaxDepth);
    if (tree.m_pRoot != nullptr) {
        EXPECT_EQ(tree.m_pRoot, pRoot) << "a removal by copy keeps the root node";
    }
}

// In SuccessorPreferred, 50 has 30 on one side and 70(60(,65),) on the other. The least greater
// key, 60, moves into the root and 65 takes its old place, giving 60(30,70(65,)). The greatest
// smaller key steps in only when there is no greater side, as in PredecessorDeepInside.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveTest,
    ::testing::Values(
        RemoveCase{"AbsentKey", {5}, {{6, 0}}, "5", 0},
        RemoveCase{"EmptyTree", {}, {{6, 0}}, "", 0},
        RemoveCase{"CountsGoFirst", {5, 5, 5}, {{5, 1}, {5, 1}, {5, 2}}, "", 0},
        RemoveCase{"CountedNodeKeepsChildren", {5, 3, 8, 5}, {{5, 1}}, "5(3,8)", 1},
        RemoveCase{"OnlyNode", {7}, {{7, 2}}, "", 0},
        RemoveCase{"SuccessorIsOwnChild", {50, 70, 80}, {{50, 2}}, "70(,80)", 2},
        RemoveCase{"PredecessorDeepInside", {50, 30, 40, 35}, {{50, 2}}, "40(30(,35),)", 3},
        RemoveCase{"PredecessorIsOwnChild", {50, 30, 20}, {{50, 2}}, "30(20,)", 2},
        RemoveCase{"SuccessorPreferred", {50, 30, 70, 60, 65}, {{50, 2}}, "60(30,70(65,))", 3},
        RemoveCase{"LeavesOfTheRoot", {50, 30, 70}, {{30, 2}, {70, 2}}, "50", 1},
        RemoveCase{"UnsignedSuccessor", {0, 4294967295u}, {{0, 2}}, "4294967295", 1},
        RemoveCase{"UnsignedPredecessor", {4294967295u, 0}, {{4294967295u, 2}}, "0", 1},
        RemoveCase{"CountMovesWithTheKey", {50, 70, 70}, {{50, 2}}, "70*2", 1},
        RemoveCase{"EverythingKeepsDepth", {1, 2, 3, 4}, {{4, 2}, {1, 2}, {3, 2}, {2, 2}}, "", 3}),
    [](const auto& info) { return info.param.name; });

TEST(Remove, NullNodeChangesNothing) {
    CDisplayTree tree;
    InsertAll(tree, {5, 3});
    // The parent is set to a real node so that a call which cleared it would be noticed.
    tree.m_pParent = tree.m_pRoot;
    EXPECT_EQ(tree.Remove(nullptr), 0);
    EXPECT_EQ(tree.m_pParent, tree.m_pRoot);
    EXPECT_EQ(tree.m_nNodes, 2u);
}

// A leaf removed without its parent being known finds it by a walk from the root.
TEST(Remove, LeafWithoutParentFindsIt) {
    CDisplayTree tree;
    InsertAll(tree, {50, 30, 70, 60});
    CTreeNode* pSixty = tree.m_pRoot->m_pGreater->m_pSmaller;
    tree.m_pParent = nullptr;
    EXPECT_EQ(tree.Remove(pSixty), 2);
    EXPECT_EQ(Shape(tree.m_pRoot), "50(30,70)");
    EXPECT_EQ(tree.m_pParent, nullptr);
}

// The node that stays takes its replacement's record (heights and mark) with the key.
TEST(Remove, PayloadMovesWithTheKey) {
    CDisplayTree tree;
    InsertAll(tree, {50, 30, 70, 60});
    CTreeNode* pRoot = tree.m_pRoot;
    NodeInfo* pSixtyInfo = pRoot->m_pGreater->m_pSmaller->m_pInfo;
    *pSixtyInfo = NodeInfo{4, 5, MARK_PATH};
    // The root starts unmarked, so the path mark found on it later can only have come with the
    // record of 60.
    pRoot->m_pInfo->nMark = MARK_NONE;
    EXPECT_EQ(RemoveKey(tree, 50), 2);
    EXPECT_EQ(pRoot->m_nKey, 60u);
    // The same record is expected, not an equal copy: it changes owner along with the key.
    EXPECT_EQ(pRoot->m_pInfo, pSixtyInfo);
    EXPECT_EQ(pRoot->m_pInfo->nMark, MARK_PATH);
    EXPECT_EQ(pRoot->m_pInfo->nSmallerHeight, 4u);

    // An unmarked replacement leaves the node unmarked, whatever the removed key's mark.
    pRoot->m_pInfo->nMark = MARK_PATH;
    // The tree is now 60(30,70), so 70 is the next replacement.
    pRoot->m_pGreater->m_pInfo->nMark = MARK_NONE;
    EXPECT_EQ(RemoveKey(tree, 60), 2);
    EXPECT_EQ(pRoot->m_nKey, 70u);
    EXPECT_EQ(pRoot->m_pInfo->nMark, MARK_NONE);
    treecheck::ExpectInvariants(tree, true);
}

} // namespace

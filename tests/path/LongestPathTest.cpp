/*
 * Checks that solving a tree marks the right longest path and that removing the marked nodes
 * leaves the right tree. Fixed tables hold small trees with known answers, and a random test holds
 * the same two calls against slow reference versions that measure the tree anew. Order matters:
 * keys go in, Solve sets marks on the nodes, and RemoveMarked reads them, so the marked keys have
 * to be collected before the removal. Lists of marked keys are in ascending order.
 */
#include "path/LongestPath.h"
#include "path/MarkedRemoval.h"
#include "support/TreeChecks.h"

#include <functional>
#include <map>
#include <queue>
#include <random>

using treecheck::InsertAll;
using treecheck::KeysMarked;
using treecheck::Shape;
using Keys = std::vector<std::uint32_t>;

namespace {

// What the Solve command does to the tree, without the window around it.
path::LongestPath Solve(CDisplayTree& tree) {
    return path::Solve(tree.m_pRoot);
}

// nLength is in edges, so two nodes give 1. marked can hold fewer than nLength + 1 keys, because
// marking stops at a node whose two sides are equally high.
struct SolveCase {
    const char* name;
    Keys keys;
    std::int64_t nApex; // -1: none
    std::uint32_t nLength;
    bool bTie;
    Keys marked;
    friend void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }
};

class SolveTest : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveTest, MarksThePath) {
    const SolveCase& c = GetParam();
    CDisplayTree tree;
    InsertAll(tree, c.keys);
    for (int nRun = 0; nRun < 2; ++nRun) { // a second Solve gives the same marks
        const path::LongestPath s = Solve(tree);
        if (c.nApex < 0) {
            EXPECT_EQ(s.pBest, nullptr);
        } else {
            ASSERT_NE(s.pBest, nullptr);
            EXPECT_EQ(s.pBest->m_nKey, c.nApex);
        }
        EXPECT_EQ(s.nBestLen, c.nLength);
        if (s.pBest != nullptr) {
            EXPECT_EQ(s.bTie, c.bTie ? 1 : 0);
        }
        EXPECT_EQ(KeysMarked(tree.m_pRoot, MARK_PATH), c.marked);
    }
}

// In ChainStopsAtEvenNode the root 4 has heights 2 and 1, so the length is 3, yet node 2 has equal
// sides and the marks end there, leaving 1 and 3 unmarked. In TieApexAlone nodes 5 and 10 both
// have length 2; the lower one is the apex, and as its sides are equal it is the one node marked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveTest,
    ::testing::Values(
        SolveCase{"Empty", {}, -1, 0, false, {}}, SolveCase{"OneNode", {5}, -1, 0, false, {}},
        SolveCase{"OneNodeTwice", {5, 5}, -1, 0, false, {}},
        SolveCase{"TwoNodes", {5, 8}, 5, 1, false, {5, 8}},
        SolveCase{"Chain", {1, 2, 3, 4}, 1, 3, false, {1, 2, 3, 4}},
        SolveCase{"Zigzag", {3, 1, 2}, 3, 2, false, {1, 2, 3}},
        SolveCase{"LeftLeg", {5, 3, 8, 1}, 5, 3, false, {1, 3, 5, 8}},
        SolveCase{"NotTwenty", {50, 30, 70, 20, 40, 35}, 50, 4, false, {30, 35, 40, 50, 70}},
        SolveCase{"ChainStopsAtEvenNode", {4, 2, 6, 1, 3}, 4, 3, false, {2, 4, 6}},
        SolveCase{"NoLeaf", {10, 5, 15, 3, 7, 12, 17}, 10, 4, false, {5, 10, 15}},
        SolveCase{"DeepLeft", {8, 4, 12, 2, 6, 10, 14, 1}, 8, 5, false, {1, 2, 4, 8, 12}},
        SolveCase{"TieApexAlone", {10, 5, 3, 7}, 5, 2, true, {5}},
        SolveCase{"TieChain", {50, 20, 10, 30, 5}, 20, 3, true, {5, 10, 20}}),
    [](const auto& info) { return info.param.name; });

TEST(Solve, LoneNodeLosesItsMark) {
    CDisplayTree tree;
    // The mark is set by hand, since solving a lone node does not produce one; Solve has to clear
    // old marks even when it finds no path.
    tree.Insert(5)->m_pInfo->nMark = MARK_PATH;
    EXPECT_EQ(Solve(tree).pBest, nullptr);
    EXPECT_EQ(tree.m_pRoot->m_pInfo->nMark, MARK_NONE);
}

struct RemoveCase {
    const char* name;
    Keys keys;
    Keys marked;
    const char* shape; // the tree after Delete selected
    Keys stillMarked;
    friend void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.name; }
};

class RemoveMarkedTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveMarkedTest, LeavesTheTree) {
    const RemoveCase& c = GetParam();
    CDisplayTree tree;
    InsertAll(tree, c.keys);
    Solve(tree);
    EXPECT_EQ(KeysMarked(tree.m_pRoot, MARK_PATH), c.marked);
    path::RemoveMarked(tree, tree.m_pRoot);
    EXPECT_EQ(Shape(tree.m_pRoot), c.shape);
    EXPECT_EQ(KeysMarked(tree.m_pRoot, MARK_PATH), c.stillMarked);
    treecheck::ExpectInvariants(tree, true);
}

// In NoLeaf the smallest key of the greater side takes each removed node's place: 5 gives way to
// 7, 15 to 17 and 10 to 12. In RepeatedKeyStays key 3 was inserted twice, so one removal takes one
// repeat and the node stays with its mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveMarkedTest,
    ::testing::Values(RemoveCase{"Triangle", {5, 3, 8}, {3, 5, 8}, "", {}},
                      RemoveCase{"Chain", {1, 2, 3, 4}, {1, 2, 3, 4}, "", {}},
                      RemoveCase{"EvenNode", {4, 2, 6, 1, 3}, {2, 4, 6}, "3(1,)", {}},
                      RemoveCase{"TieApex", {10, 5, 3, 7}, {5}, "10(7(3,),)", {}},
                      RemoveCase{"TieChain", {50, 20, 10, 30, 5}, {5, 10, 20}, "50(30,)", {}},
                      RemoveCase{
                          "NoLeaf", {10, 5, 15, 3, 7, 12, 17}, {5, 10, 15}, "12(7(3,),17)", {}},
                      RemoveCase{"RepeatedKeyStays", {5, 3, 8, 1, 3}, {1, 3, 5, 8}, "3", {3}}),
    [](const auto& info) { return info.param.name; });

TEST(RemoveMarked, RepeatedKeyGoesOnTheSecondPass) {
    CDisplayTree tree;
    InsertAll(tree, {5, 3, 8, 1, 3});
    Solve(tree);
    path::RemoveMarked(tree, tree.m_pRoot);
    // No Solve comes between the passes: the second one works from the mark left on 3, which a new
    // Solve would clear from a lone node.
    path::RemoveMarked(tree, tree.m_pRoot);
    EXPECT_EQ(tree.m_pRoot, nullptr);
    EXPECT_EQ(tree.m_nNodes, 0u);
}

TEST(RemoveMarked, UnmarkedTreeLosesNothing) {
    CDisplayTree tree;
    InsertAll(tree, {5, 3, 8});
    path::RemoveMarked(tree, tree.m_pRoot);
    EXPECT_EQ(Shape(tree.m_pRoot), "5(3,8)");
    CDisplayTree empty;
    path::RemoveMarked(empty, empty.m_pRoot);
    EXPECT_EQ(empty.m_nNodes, 0u);
}

// Longest path in edges by breadth-first search from every node of the undirected tree.
std::uint32_t BruteLongestPath(const CTreeNode* pRoot) {
    std::map<const CTreeNode*, std::vector<const CTreeNode*>> adj;
    std::function<void(const CTreeNode*)> link = [&](const CTreeNode* p) {
        // Makes an entry even for a node with no neighbours, so a one-node tree still has a start
        // to search from.
        adj[p];
        for (const CTreeNode* c : {p->m_pSmaller, p->m_pGreater}) {
            if (c) {
                adj[p].push_back(c);
                adj[c].push_back(p);
                link(c);
            }
        }
    };
    if (pRoot)
        link(pRoot);
    std::uint32_t nBest = 0;
    for (auto& [pStart, unused] : adj) {
        std::map<const CTreeNode*, std::uint32_t> dist{{pStart, 0}};
        std::queue<const CTreeNode*> q;
        q.push(pStart);
        while (!q.empty()) {
            const CTreeNode* p = q.front();
            q.pop();
            nBest = std::max(nBest, dist[p]);
            // emplace fails for a node that already has a distance, which keeps the search from
            // going back along the edge it came by.
            for (const CTreeNode* n : adj[p])
                if (dist.emplace(n, dist[p] + 1).second)
                    q.push(n);
        }
    }
    return nBest;
}

// The marking rules restated on heights measured afresh: the apex is the first node in
// post-order (smaller side first) of greatest length; a tie is a later node of that length.
Keys ExpectedMarks(const CTreeNode* pRoot) {
    std::vector<const CTreeNode*> post;
    std::function<void(const CTreeNode*)> visit = [&](const CTreeNode* p) {
        if (!p)
            return;
        visit(p->m_pSmaller);
        visit(p->m_pGreater);
        post.push_back(p);
    };
    visit(pRoot);
    // Height counts nodes, so the two heights add up to the edges of the longest path that bends
    // at p.
    auto length = [](const CTreeNode* p) {
        return treecheck::Height(p->m_pSmaller) + treecheck::Height(p->m_pGreater);
    };
    const CTreeNode* pApex = nullptr;
    std::uint32_t nBest = 0;
    // The strict comparison keeps the first node of the greatest length, and a lone node, of
    // length 0, cannot become the apex.
    for (const CTreeNode* p : post)
        if (length(p) > nBest)
            nBest = length(p), pApex = p;
    if (!pApex)
        return {};
    const auto itApex = std::find(post.begin(), post.end(), pApex);
    // Nodes before the apex need no look: one of equal length would itself have become the apex.
    const bool bTie =
        std::any_of(itApex + 1, post.end(), [&](const CTreeNode* p) { return length(p) == nBest; });
    std::set<std::uint32_t> marks;
    auto chain = [&](const CTreeNode* p) {
        while (p) {
            marks.insert(p->m_nKey);
            std::uint32_t s = treecheck::Height(p->m_pSmaller),
                          g = treecheck::Height(p->m_pGreater);
            p = s == g ? nullptr : s > g ? p->m_pSmaller : p->m_pGreater;
        }
    };
    // A tie marks a single leg down from the apex, where a sole longest path gets the apex and
    // both of its legs.
    if (bTie) {
        chain(pApex);
    } else {
        marks.insert(pApex->m_nKey);
        chain(pApex->m_pSmaller);
        chain(pApex->m_pGreater);
    }
    return Keys(marks.begin(), marks.end());
}

TEST(SolveRandom, AgreesWithBruteForceAndTheRules) {
    std::mt19937 rng(20261221);
    for (int nTree = 0; nTree < 3000; ++nTree) {
        CDisplayTree tree;
        const int nSize = static_cast<int>(rng() % 61);
        // The range of 30 makes repeated keys common among up to 60 insertions, while 1000 gives
        // mostly distinct ones.
        const std::uint32_t nRange = rng() % 2 ? 30 : 1000;
        for (int i = 0; i < nSize; ++i)
            tree.Insert(rng() % nRange);
        const auto before = treecheck::Counts(tree);

        const path::LongestPath s = Solve(tree);
        ASSERT_EQ(s.nBestLen, BruteLongestPath(tree.m_pRoot));
        ASSERT_EQ(s.pBest == nullptr, tree.m_nNodes < 2);
        const Keys marked = KeysMarked(tree.m_pRoot, MARK_PATH);
        ASSERT_EQ(marked, ExpectedMarks(tree.m_pRoot)) << Shape(tree.m_pRoot);

        path::RemoveMarked(tree, tree.m_pRoot);
        auto expected = before;
        // A marked key loses one repeat: a count of 3 becomes 2, and a count of 1 drops its entry,
        // as Counts lists no zero.
        for (std::uint32_t nKey : marked)
            if (--expected[nKey] == 0)
                expected.erase(nKey);
        ASSERT_EQ(treecheck::Counts(tree), expected) << "tree " << nTree;
        treecheck::ExpectInvariants(tree, true);
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace

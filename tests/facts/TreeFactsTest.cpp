/*
 * Checks the facts told about a search tree (walks, counts, end keys, neighbours, longest path)
 * against slow models that are simple enough to trust by reading. The models are recursive or use
 * an ordered map, so they serve only the small trees; the million-node chain is checked against
 * values that follow from its shape. Solve marks the tree it is given while the facts must leave
 * it as it was, so snapshots are compared before Solve runs. The last test covers the key
 * generator and the example trees.
 */
#include "facts/TreeFacts.h"
#include "facts/ExampleTrees.h"
#include "facts/TreeWalks.h"
#include "support/TreeChecks.h"

#include "path/LongestPath.h"
#include "tree/TreeSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>

using facts::Walk;
using treecheck::InsertAll;

namespace {

std::vector<std::uint32_t> Keys(const std::vector<facts::Visit>& visits) {
    std::vector<std::uint32_t> keys;
    for (const facts::Visit& v : visits)
        keys.push_back(v.pNode->m_nKey);
    return keys;
}

// The walks as a function calling itself would make them.
void Model(const CTreeNode* p, Walk walk, std::vector<std::uint32_t>& out) {
    if (p == nullptr)
        return;
    // The three orders differ only in when the node's own key is written: before, between or after
    // its two subtrees.
    if (walk == Walk::PreOrder)
        out.push_back(p->m_nKey);
    Model(p->m_pSmaller, walk, out);
    if (walk == Walk::InOrder)
        out.push_back(p->m_nKey);
    Model(p->m_pGreater, walk, out);
    if (walk == Walk::PostOrder)
        out.push_back(p->m_nKey);
}

std::uint32_t ModelHeight(const CTreeNode* p) { // in nodes
    return p == nullptr ? 0 : 1 + std::max(ModelHeight(p->m_pSmaller), ModelHeight(p->m_pGreater));
}

// The longest path by brute force: the greatest sum of the two sides' heights.
std::uint32_t ModelDiameter(const CTreeNode* p) {
    if (p == nullptr)
        return 0;
    // Heights in nodes add up to a length in edges: at the root of the chain 1 to 5 the sides are
    // 0 and 4, and the path has 4 edges. The longest path need not pass through p, so both
    // subtrees are asked too. Heights are recomputed at each node, which is affordable only on
    // small trees.
    return std::max({ModelHeight(p->m_pSmaller) + ModelHeight(p->m_pGreater),
                     ModelDiameter(p->m_pSmaller), ModelDiameter(p->m_pGreater)});
}

// Whether the keys are a path of the tree: each next to the one before.
bool IsPath(const CSearchTree& tree, const std::vector<std::uint32_t>& keys) {
    std::map<std::uint32_t, const CTreeNode*> nodes;
    WalkPreOrder(tree.m_pRoot, [&](const CTreeNode* p) { nodes[p->m_nKey] = p; });
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // A key that is not in the tree makes at() throw, which fails the test.
        const CTreeNode* a = nodes.at(keys[i - 1]);
        const CTreeNode* b = nodes.at(keys[i]);
        // Asked both ways round, because a path may climb to its apex and then go down the other
        // side.
        const auto child = [](const CTreeNode* x, const CTreeNode* y) {
            return x->m_pSmaller == y || x->m_pGreater == y;
        };
        if (!child(a, b) && !child(b, a))
            return false;
    }
    // Without this, going back and forth, as in 25, 50, 25, would pass as a path.
    return std::set<std::uint32_t>(keys.begin(), keys.end()).size() == keys.size();
}

// Every fact of a table of trees, and of random ones, against the model: the walks, the
// counts, the ends, every key's neighbours, and the longest path against Solve's marks.
TEST(TreeFacts, AgreeWithTheModel) {
    // The list with 30 twice and 20 three times gives 3 nodes but 6 keys, which tells the two
    // counts apart.
    std::vector<std::vector<std::uint32_t>> trees = {{},
                                                     {7},
                                                     {50, 25, 75, 10, 30, 60, 90},
                                                     {1, 2, 3, 4, 5},
                                                     {5, 4, 3, 2, 1},
                                                     {30, 30, 20, 20, 20, 40},
                                                     {50, 25, 75, 10, 30, 5, 27, 35}};
    std::mt19937 random(39);
    // The seed is fixed, so each run tests the same trees. They get 0 to 39 keys drawn from 0 to
    // 49, so empty trees and repeated keys can occur.
    for (int i = 0; i < 150; ++i) {
        std::vector<std::uint32_t> keys;
        // n is drawn once, in the loop's initialiser; drawn in the condition, it would change at
        // each step.
        for (int k = 0, n = static_cast<int>(random() % 40); k < n; ++k)
            keys.push_back(static_cast<std::uint32_t>(random() % 50));
        trees.push_back(keys);
    }
    for (const auto& keys : trees) {
        CDisplayTree tree;
        InsertAll(tree, keys);
        // A tree after removals: its depth mark stays where its height was.
        if (keys.size() > 6)
            tree.Remove(tree.Locate(false, tree.m_pRoot, keys[3]));
        tree.m_pParent = nullptr;
        for (const Walk walk : {Walk::InOrder, Walk::PreOrder, Walk::PostOrder}) {
            std::vector<std::uint32_t> want;
            Model(tree.m_pRoot, walk, want);
            EXPECT_EQ(Keys(facts::WalkNodes(tree.m_pRoot, walk)), want);
            // The cut takes the smaller size because resize would otherwise pad a walk of fewer
            // than 3 nodes with zero keys.
            want.resize(std::min<std::size_t>(want.size(), 3));
            EXPECT_EQ(Keys(facts::WalkNodes(tree.m_pRoot, walk, 3)), want);
        }
        // This order has no model: the number of nodes and depths that never fall are checked, not
        // the order within a level.
        const auto levels = facts::WalkNodes(tree.m_pRoot, Walk::Levels);
        EXPECT_EQ(levels.size(), tree.m_nNodes);
        EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end(),
                                   [](auto& a, auto& b) { return a.nDepth < b.nDepth; }));

        const facts::Counts counts = facts::CountTree(tree);
        const std::map<std::uint32_t, std::uint32_t> model = treecheck::Counts(tree);
        std::uint64_t nKeys = 0;
        for (const auto& [k, c] : model)
            nKeys += c;
        EXPECT_EQ(counts.nNodes, model.size());
        EXPECT_EQ(counts.nKeys, nKeys);
        // nHeight counts edges and the model counts nodes, so a tree with a root needs one more: a
        // lone node gives 0 + 1 = 1. An empty tree gives 0 on both sides.
        EXPECT_EQ(counts.nHeight + (tree.m_pRoot != nullptr), ModelHeight(tree.m_pRoot));
        EXPECT_EQ(counts.nDepthMark, tree.m_nMaxDepth);
        EXPECT_EQ(facts::LeastKey(tree.m_pRoot),
                  model.empty() ? std::nullopt : std::optional(model.begin()->first));
        EXPECT_EQ(facts::GreatestKey(tree.m_pRoot),
                  model.empty() ? std::nullopt : std::optional(model.rbegin()->first));
        // Absent keys are asked for as well; 50 and 51 lie above every random key.
        for (std::uint32_t k = 0; k < 52; ++k) {
            const facts::Neighbours n = facts::NeighboursOf(tree.m_pRoot, k);
            const auto it = model.find(k);
            EXPECT_EQ(n.nCount, it == model.end() ? 0u : it->second);
            // The entry before the first key not less than k is the predecessor, whether or not k
            // is present. With 20, 30 and 40, both k = 30 and k = 35 work: they give 20 and 30. At
            // begin() there is nothing before.
            const auto below = model.lower_bound(k);
            EXPECT_EQ(n.predecessor, below == model.begin()
                                         ? std::nullopt
                                         : std::optional(std::prev(below)->first));
            const auto above = model.upper_bound(k);
            EXPECT_EQ(n.successor,
                      above == model.end() ? std::nullopt : std::optional(above->first));
        }

        const TreeSnapshot before = TakeSnapshot(tree);
        const facts::LongestPathFacts path = facts::LongestPathOf(tree.m_pRoot);
        EXPECT_TRUE(TakeSnapshot(tree) == before) << "the facts change no mark";
        // The window's single pass tells the same counts and path.
        const facts::CountsAndPath together = facts::CountsAndPathOf(tree);
        EXPECT_EQ(together.counts.nNodes, counts.nNodes);
        EXPECT_EQ(together.counts.nKeys, counts.nKeys);
        EXPECT_EQ(together.counts.nHeight, counts.nHeight);
        EXPECT_EQ(together.counts.nDepthMark, counts.nDepthMark);
        EXPECT_EQ(together.path.pApex, path.pApex);
        EXPECT_EQ(together.path.nLength, path.nLength);
        EXPECT_EQ(together.path.arrKeys, path.arrKeys);
        EXPECT_EQ(together.path.arrMarked, path.arrMarked);
        EXPECT_TRUE(TakeSnapshot(tree) == before);
        // With fewer than two nodes there is no apex, and the checks below do not apply.
        if (tree.m_nNodes < 2) {
            EXPECT_EQ(path.pApex, nullptr);
            continue;
        }
        EXPECT_EQ(path.nLength, ModelDiameter(tree.m_pRoot));
        // The length is in edges, so the path has one key more.
        EXPECT_EQ(path.arrKeys.size(), path.nLength + 1);
        EXPECT_TRUE(IsPath(tree, path.arrKeys));
        // Solve writes its marks into the tree, so it must come after the snapshot comparisons.
        const path::LongestPath solved = path::Solve(tree.m_pRoot);
        EXPECT_EQ(path.pApex, solved.pBest);
        // Only which keys are marked matters here, not the order in which they are listed.
        std::vector<std::uint32_t> marked = path.arrMarked;
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, treecheck::KeysMarked(tree.m_pRoot, MARK_PATH));
    }
}

// A chain of a million keys: every fact is told without a stack overflow.
TEST(TreeFacts, ChainOfAMillion) {
    CDisplayTree tree;
    CTreeNode* pLast = nullptr;
    constexpr std::uint32_t kKeys = 1'000'000;
    for (std::uint32_t i = 0; i < kKeys; ++i) {
        // Each node is hung directly on the last one. Inserting from the root would walk the whole
        // chain for each key, about half a trillion steps in all.
        CTreeNode* pNode = tree.CreateNode(i);
        (pLast == nullptr ? tree.m_pRoot : pLast->m_pGreater) = pNode;
        pLast = pNode;
    }
    for (const Walk walk : {Walk::InOrder, Walk::PreOrder, Walk::PostOrder, Walk::Levels})
        EXPECT_EQ(facts::WalkNodes(tree.m_pRoot, walk).size(), kKeys);
    EXPECT_EQ(facts::CountTree(tree).nHeight, kKeys - 1);
    EXPECT_EQ(facts::GreatestKey(tree.m_pRoot), kKeys - 1);
    EXPECT_EQ(facts::NeighboursOf(tree.m_pRoot, kKeys - 1).predecessor, kKeys - 2);
    const facts::LongestPathFacts path = facts::LongestPathOf(tree.m_pRoot);
    EXPECT_EQ(path.nLength, kKeys - 1);
    EXPECT_EQ(path.arrMarked.size(), kKeys);
}

// Random keys: as many as asked, distinct, within the range, the same for the same seed and
// others for another; the examples are the trees they name.
TEST(ExampleTrees, RandomKeysAndExamples) {
    // The pairs include the edges: a range of one key, a range that must be used up entirely, and
    // the full 32-bit range, where nMax + 1 would wrap to 0.
    for (const auto& [nCount, nMax] : {std::pair{1u, 0u}, std::pair{10u, 9u}, std::pair{10u, 99u},
                                       std::pair{1000u, 4294967295u}}) {
        const std::vector<std::uint32_t> keys = facts::RandomKeys(nCount, nMax, 5);
        EXPECT_EQ(keys.size(), nCount);
        EXPECT_EQ(std::set<std::uint32_t>(keys.begin(), keys.end()).size(), nCount);
        EXPECT_LE(*std::max_element(keys.begin(), keys.end()), nMax);
        EXPECT_EQ(facts::RandomKeys(nCount, nMax, 5), keys);
        // One key from a range of one is 0 for any seed, so seeds can differ only in the larger
        // cases.
        if (nCount > 1) {
            EXPECT_NE(facts::RandomKeys(nCount, nMax, 6), keys);
        }
    }
    const std::vector<std::uint32_t> all = facts::RandomKeys(10, 9, 5);
    EXPECT_FALSE(std::is_sorted(all.begin(), all.end())) << "in random order";

    CDisplayTree full;
    InsertAll(full, facts::FullTree());
    // Four full levels hold 1 + 2 + 4 + 8 = 15 nodes, at depths 0 to 3. Nothing was removed, so
    // the depth mark equals the height.
    EXPECT_EQ(full.m_nNodes, 15u);
    EXPECT_EQ(full.m_nMaxDepth, 3u);
    EXPECT_EQ(facts::CountTree(full).nHeight, 3u);
    CDisplayTree chain;
    InsertAll(chain, facts::RisingChain());
    EXPECT_EQ(chain.m_nMaxDepth, 9u);
}

} // namespace

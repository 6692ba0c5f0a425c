#include "layout/KeyOrder.h"
#include "support/TreeChecks.h"

#include "tree/DisplayTree.h"
#include "tree/TreeSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <tuple>
#include <vector>

using treecheck::InsertAll;

namespace {

// A node's place as the model gives it: its rank among the keys, its depth, and its
// children's ranks, found by a plain recursive descent over a sorted list of the keys.
struct Place {
    std::uint32_t nColumn, nDepth, nSmaller, nGreater;
    bool operator==(const Place&) const = default;
};

std::map<std::uint32_t, Place> ModelPlaces(const CTreeNode* pRoot) {
    std::vector<std::uint32_t> keys;
    std::map<std::uint32_t, std::uint32_t> depth;
    std::vector<std::pair<const CTreeNode*, std::uint32_t>> pending;
    if (pRoot != nullptr)
        pending.push_back({pRoot, 0});
    while (!pending.empty()) {
        const auto [p, d] = pending.back();
        pending.pop_back();
        keys.push_back(p->m_nKey);
        depth[p->m_nKey] = d;
        for (const CTreeNode* c : {p->m_pSmaller, p->m_pGreater})
            if (c != nullptr)
                pending.push_back({c, d + 1});
    }
    std::sort(keys.begin(), keys.end());
    const auto rank = [&](const CTreeNode* p) -> std::uint32_t {
        if (p == nullptr)
            return 0;
        return static_cast<std::uint32_t>(std::lower_bound(keys.begin(), keys.end(), p->m_nKey) -
                                          keys.begin() + 1);
    };
    std::map<std::uint32_t, Place> places;
    std::vector<const CTreeNode*> all;
    if (pRoot != nullptr)
        all.push_back(pRoot);
    while (!all.empty()) {
        const CTreeNode* p = all.back();
        all.pop_back();
        places[p->m_nKey] = {rank(p), depth[p->m_nKey], rank(p->m_pSmaller), rank(p->m_pGreater)};
        for (const CTreeNode* c : {p->m_pSmaller, p->m_pGreater})
            if (c != nullptr)
                all.push_back(c);
    }
    return places;
}

// The walk's places, each node once, every node after its children.
std::map<std::uint32_t, Place> WalkedPlaces(CTreeNode* pRoot) {
    std::map<std::uint32_t, Place> places;
    layout::WalkInKeyOrder(pRoot, [&](const layout::OrderedPlace& place) {
        const CTreeNode* p = place.pNode;
        EXPECT_FALSE(places.contains(p->m_nKey)) << "placed twice: " << p->m_nKey;
        for (const CTreeNode* c : {p->m_pSmaller, p->m_pGreater}) {
            if (c != nullptr) {
                EXPECT_TRUE(places.contains(c->m_nKey)) << "placed before its child";
            }
        }
        places[p->m_nKey] = {place.nColumn, place.nDepth, place.nSmaller, place.nGreater};
    });
    return places;
}

// Every node in its key's column and on its depth's row, with its children's columns, on a
// table of shapes and on random trees, repeated keys among them.
TEST(KeyOrder, PlacesAreRanksAndDepths) {
    const std::vector<std::vector<std::uint32_t>> trees = {
        {},
        {7},
        {50, 30, 70, 20, 40, 60, 80, 10, 25, 35, 45, 65, 90},
        {1, 2, 3, 4, 5},
        {5, 4, 3, 2, 1},
        {50, 10, 40, 20, 30},
        {9, 9, 3, 3, 12, 0, 4294967295u}};
    for (const auto& keys : trees) {
        CDisplayTree tree;
        InsertAll(tree, keys);
        EXPECT_EQ(WalkedPlaces(tree.m_pRoot), ModelPlaces(tree.m_pRoot));
    }
    std::mt19937 random(49);
    for (int nTree = 0; nTree < 200; ++nTree) {
        CDisplayTree tree;
        const int nKeys = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < nKeys; ++i)
            tree.Insert(random() % 80);
        ASSERT_EQ(WalkedPlaces(tree.m_pRoot), ModelPlaces(tree.m_pRoot)) << nTree;
    }
}

// 45 on the example tree, smaller than 50, stands left of the root, as every key smaller
// than a node does; a chain of any length is walked without recursion.
TEST(KeyOrder, EveryKeyIsLeftOfEveryGreaterOne) {
    CDisplayTree tree;
    InsertAll(tree, {50, 30, 70, 20, 40, 60, 80, 10, 25, 35, 45, 65, 90});
    const auto places = WalkedPlaces(tree.m_pRoot);
    EXPECT_LT(places.at(45).nColumn, places.at(50).nColumn);
    EXPECT_EQ(places.at(40).nColumn + 2, places.at(50).nColumn);
    CDisplayTree chain;
    for (std::uint32_t k = 0; k < 200000; ++k)
        chain.Insert(k);
    std::uint32_t nPlaced = 0, nDeepest = 0;
    layout::WalkInKeyOrder(chain.m_pRoot, [&](const layout::OrderedPlace& place) {
        ++nPlaced;
        EXPECT_EQ(place.nColumn, place.nDepth + 1);
        nDeepest = std::max(nDeepest, place.nDepth);
    });
    EXPECT_EQ(nPlaced, 200000u);
    EXPECT_EQ(nDeepest, 199999u);
}

// A walk of a window places, in the whole walk's order, every node whose subtree has a node
// in the window's columns and whose depth is within its rows, and no other; each node found
// by its key and by its column has its place, and its pre-order place is the walk's. Over
// random trees that grow and shrink with the counts kept, and a long chain.
TEST(KeyOrder, AWindowPlacesTheNodesThatReachIt) {
    std::mt19937 random(51);
    CDisplayTree tree;
    ASSERT_TRUE(tree.KeepCounts());
    for (int nRound = 0; nRound < 300; ++nRound) {
        for (int i = 0; i < 8; ++i) {
            const std::uint32_t nKey = random() % 120;
            if (random() % 3 == 0) {
                tree.m_pParent = nullptr;
                tree.Remove(tree.Locate(false, tree.m_pRoot, nKey));
            } else {
                tree.Insert(nKey);
            }
        }
        // The whole walk's places, in its order, each with its subtree's columns.
        struct Walked {
            layout::OrderedPlace place;
            std::uint32_t nLow, nHigh;
        };
        std::vector<Walked> all;
        std::map<const CTreeNode*, std::pair<std::uint32_t, std::uint32_t>> spans;
        layout::WalkInKeyOrder(tree.m_pRoot, [&](const layout::OrderedPlace& place) {
            const CTreeNode* p = place.pNode;
            const std::uint32_t nLow =
                p->m_pSmaller ? spans.at(p->m_pSmaller).first : place.nColumn;
            const std::uint32_t nHigh =
                p->m_pGreater ? spans.at(p->m_pGreater).second : place.nColumn;
            spans[p] = {nLow, nHigh};
            all.push_back({place, nLow, nHigh});
        });
        std::vector<std::uint32_t> preOrder;
        WalkPreOrder(tree.m_pRoot, [&](const CTreeNode* p) { preOrder.push_back(p->m_nKey); });
        for (std::uint32_t i = 0; i < preOrder.size(); ++i)
            ASSERT_EQ(layout::PreOrderPlace(tree, preOrder[i]), i);
        for (const Walked& w : all) {
            const auto byKey = layout::PlaceOfKey(tree, w.place.pNode->m_nKey);
            const auto byColumn = layout::PlaceInColumn(tree, w.place.nColumn);
            ASSERT_TRUE(byKey && byColumn);
            for (const auto& found : {*byKey, *byColumn}) {
                EXPECT_EQ(found.pNode, w.place.pNode);
                EXPECT_EQ(
                    std::tie(found.nColumn, found.nDepth, found.nSmaller, found.nGreater),
                    std::tie(w.place.nColumn, w.place.nDepth, w.place.nSmaller, w.place.nGreater));
            }
        }
        EXPECT_FALSE(layout::PlaceOfKey(tree, 1000));
        EXPECT_FALSE(layout::PlaceInColumn(tree, tree.m_nNodes + 1));
        for (int nWindow = 0; nWindow < 10; ++nWindow) {
            // Often at the picture's left or right edge, where a walk starts up an edge.
            const std::uint32_t a = nWindow % 3 == 0 ? 0 : random() % 130,
                                b = nWindow % 3 == 1 ? 130 : random() % 130;
            const std::uint32_t c = random() % 14, d = random() % 3 == 0 ? 0 : random() % 14;
            const layout::Window window{std::min(a, b), std::max(a, b), std::max(c, d),
                                        std::min(c, d)};
            std::vector<const CTreeNode*> expected, got;
            for (const Walked& w : all) {
                // Its way down from the root reaches the window too.
                bool bReached = true;
                for (const Walked& up : all)
                    if (up.nLow <= w.nLow && w.nHigh <= up.nHigh &&
                        up.place.nDepth < w.place.nDepth)
                        bReached = bReached && up.nLow <= window.nLastColumn &&
                                   up.nHigh >= window.nFirstColumn;
                if (bReached && w.nLow <= window.nLastColumn && w.nHigh >= window.nFirstColumn &&
                    w.place.nDepth <= window.nDeepest && w.place.nDepth >= window.nShallowest)
                    expected.push_back(w.place.pNode);
            }
            layout::WalkInKeyOrder(tree, window, [&](const layout::OrderedPlace& place) {
                got.push_back(place.pNode);
                const Walked& w = *std::find_if(all.begin(), all.end(), [&](const Walked& x) {
                    return x.place.pNode == place.pNode;
                });
                EXPECT_EQ(
                    std::tie(place.nColumn, place.nDepth, place.nSmaller, place.nGreater),
                    std::tie(w.place.nColumn, w.place.nDepth, w.place.nSmaller, w.place.nGreater));
            });
            ASSERT_EQ(got, expected) << "round " << nRound;
        }
    }
    // Down a chain of 200,000 keys, a window of ten columns near its top places ten nodes.
    CDisplayTree chain;
    for (std::uint32_t k = 0; k < 200000; ++k)
        chain.Insert(k);
    ASSERT_TRUE(chain.KeepCounts());
    std::uint32_t nPlaced = 0;
    layout::WalkInKeyOrder(chain, {3, 12, 1000000}, [&](const layout::OrderedPlace& place) {
        EXPECT_EQ(place.nColumn, place.nDepth + 1);
        ++nPlaced;
    });
    EXPECT_EQ(nPlaced, 12u);
    // Near its bottom, the rows above are passed without a place.
    nPlaced = 0;
    layout::WalkInKeyOrder(chain, {199990, 200000, 200000, 199995},
                           [&](const layout::OrderedPlace& place) {
                               EXPECT_GE(place.nDepth, 199995u);
                               ++nPlaced;
                           });
    EXPECT_EQ(nPlaced, 5u);
    // So is a falling chain's, near its bottom left corner.
    CDisplayTree falling;
    for (std::uint32_t k = 200000; k-- > 0;)
        falling.Insert(k);
    ASSERT_TRUE(falling.KeepCounts());
    nPlaced = 0;
    layout::WalkInKeyOrder(falling, {1, 10, 200000, 199995},
                           [&](const layout::OrderedPlace& place) {
                               EXPECT_EQ(place.nColumn + place.nDepth, 200000u);
                               EXPECT_GE(place.nDepth, 199995u);
                               ++nPlaced;
                           });
    EXPECT_EQ(nPlaced, 5u);
    // Its ends are placed without a walk down.
    EXPECT_EQ(layout::PlaceOfKey(chain, 199999)->nDepth, 199999u);
    EXPECT_EQ(layout::PreOrderPlace(chain, 199999), 199999u);
    EXPECT_EQ(layout::PreOrderPlace(chain, 0), 0u);
}

// A line starts on its parent's circle and ends one pixel past its child's, along the line
// between the centres; at 45 degrees it is the compact layout's line.
TEST(KeyOrder, LinesRunFromCircleToCircle) {
    const struct {
        double x, y, x2, y2;
    } lines[] = {{100, 50, 50, 100},
                 {100, 50, 150, 100},
                 {250, 50, 50, 100},
                 {50, 100, 400, 150},
                 {1000, 50, 1050, 100}};
    const double r = 20;
    for (const auto& l : lines) {
        const layout::LineEnds ends = layout::LineBetween(l.x, l.y, l.x2, l.y2, r);
        EXPECT_NEAR(std::hypot(ends.x1 - l.x, ends.y1 - l.y), r, 1.5);
        EXPECT_NEAR(std::hypot(ends.x2 - l.x2, ends.y2 - l.y2), r, 2.5);
        // The same direction as the centres'.
        const double cross =
            (ends.x2 - ends.x1) * (l.y2 - l.y) - (ends.y2 - ends.y1) * (l.x2 - l.x);
        EXPECT_LT(std::abs(cross) / std::hypot(l.x2 - l.x, l.y2 - l.y), 2.5);
    }
    // 45 degrees down to the left, as the compact walk draws it: (86, 64) to (65, 86).
    const layout::LineEnds diagonal = layout::LineBetween(100, 50, 50, 100, r);
    EXPECT_EQ(diagonal.x1, 85);
    EXPECT_EQ(diagonal.y1, 64);
    EXPECT_EQ(diagonal.x2, 63);
    EXPECT_EQ(diagonal.y2, 86);
}

} // namespace

#pragma once

#include <cstdint>

class CTreeNode;

// The layout in key order: a node stands in column r, its rank among the tree's keys (the
// smallest is 1), on the row of its depth, so that every key is left of every greater one.
namespace layout {

// A node's place, with the columns of its children (0 for none).
struct OrderedPlace {
    CTreeNode* pNode;
    std::uint32_t nColumn;
    std::uint32_t nDepth;
    std::uint32_t nSmaller; // the smaller child's column
    std::uint32_t nGreater; // the greater child's column
};

// Calls place for each node of the tree, a node after both its subtrees (as the drawing walk
// draws them), with the pending nodes on the heap, so that a tree of any depth is laid out.
// The time grows with the nodes.
template <typename Place> void WalkInKeyOrder(CTreeNode* pRoot, Place place);

// Where the line from a circle centred at (x, y) to one centred at (x2, y2), both of radius r,
// starts and ends: on the two circles, along the line between their centres. The end is one
// pixel past the second circle's edge, as a line drawn to it stops short of its last pixel.
struct LineEnds {
    int x1, y1, x2, y2;
};
LineEnds LineBetween(double x, double y, double x2, double y2, double r);

} // namespace layout

#include "layout/KeyOrderWalk.h"

#pragma once

#include <cstdint>
#include <optional>

class CSearchTree;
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

// The part of the picture a walk places: the columns nFirstColumn to nLastColumn and the rows
// of depth nShallowest to nDeepest.
struct Window {
    std::uint32_t nFirstColumn, nLastColumn, nDeepest, nShallowest = 0;
};

// As WalkInKeyOrder, but only for the nodes whose subtrees reach the window, in the same
// order: a subtree with no node in its columns, or whose root lies below its rows, is passed
// over whole, its ranks known from the counts the tree keeps (none is placed in a tree that
// keeps none). So the time grows with the nodes in the window's columns and the depth, not
// with the tree. A node passed is placed even where it stands outside the window's columns, as
// its lines may cross it, but not above its rows; the walk goes down through those without
// keeping them where it need not come back, so that the way down a chain costs no room.
template <typename Place>
void WalkInKeyOrder(const CSearchTree& tree, const Window& window, Place place);

// The place of the node of nKey, found from the root with the counts the tree keeps, or none
// for a key not in the tree (or a tree that keeps no counts).
std::optional<OrderedPlace> PlaceOfKey(const CSearchTree& tree, std::uint32_t nKey);
// The place of the node in column nColumn (its rank), or none past the last column.
std::optional<OrderedPlace> PlaceInColumn(const CSearchTree& tree, std::uint32_t nColumn);
// Where the node of nKey, which is in the tree, stands in the tree's pre-order, found from the
// root with the counts.
std::uint32_t PreOrderPlace(const CSearchTree& tree, std::uint32_t nKey);

// Where the line from a circle centred at (x, y) to one centred at (x2, y2), both of radius r,
// starts and ends: on the two circles, along the line between their centres. The end is one
// pixel past the second circle's edge, as a line drawn to it stops short of its last pixel.
struct LineEnds {
    int x1, y1, x2, y2;
};
LineEnds LineBetween(double x, double y, double x2, double y2, double r);

} // namespace layout

#include "layout/KeyOrderWalk.h"

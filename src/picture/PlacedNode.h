#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

// A node as the last drawing walk of the canvas placed it, with all its drawing needs: its
// place on the grid, the columns its lines run to, its key and the mark it was drawn with.
// The nodes of a walk, kept in its order, draw the same picture again, call for call,
// without a walk of the tree.
struct PlacedNode {
    std::uint32_t nKey;
    UINT nColumn;
    UINT nDepth;
    UINT nLeft;  // the smaller child's column, or the node's proposed column - 1 without one
    UINT nRight; // the greater child's column, or nLeft + 2 without one
    std::uint8_t nMark;
    bool bSmaller; // it has a smaller child, and a line to it
    bool bGreater;
};
static_assert(sizeof(PlacedNode) == 24);
